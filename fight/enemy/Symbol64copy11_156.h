#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. The roll after getting up: its frame 25 ends the roll (`rolling` 1). Nothing else ends a
// roll.
class Symbol64copy11_156 : public AnimationClip {
 public:
  Symbol64copy11_156() { frameScript(25, &Symbol64copy11_156::frame25); }

  void frame25();
};

inline void Symbol64copy11_156::frame25() {
  hub().rolling = 1;
}

}  // namespace fight
