#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Loops its frames 2 to 25.
class Symbol64copy5_151 : public AnimationClip {
 public:
  Symbol64copy5_151() { frameScript(25, &Symbol64copy5_151::frame25); }

  void frame25();
};

inline void Symbol64copy5_151::frame25() {
  gotoAndPlay(2);
}

}  // namespace fight
