#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras2`.
// Hides itself at its frame 10 and rests there.
class Symbol64copy25_183 : public AnimationClip {
 public:
  Symbol64copy25_183() { frameScript(10, &Symbol64copy25_183::frame10); }

  void frame10();
};

inline void Symbol64copy25_183::frame10() {
  setVisible(false);
  stop();
}

}  // namespace fight
