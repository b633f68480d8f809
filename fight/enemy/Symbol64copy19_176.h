#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras2`.
// Loops its frames 6 to 50.
class Symbol64copy19_176 : public AnimationClip {
 public:
  Symbol64copy19_176() { frameScript(50, &Symbol64copy19_176::frame50); }

  void frame50();
};

inline void Symbol64copy19_176::frame50() {
  gotoAndPlay(6);
}

}  // namespace fight
