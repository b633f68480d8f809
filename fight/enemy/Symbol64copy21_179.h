#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Loops its frames 15 to 50.
class Symbol64copy21_179 : public AnimationClip {
 public:
  Symbol64copy21_179() { frameScript(50, &Symbol64copy21_179::frame50); }

  void frame50();
};

inline void Symbol64copy21_179::frame50() {
  gotoAndPlay(15);
}

}  // namespace fight
