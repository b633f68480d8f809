#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Plays once and rests on its frame 70.
class Symbol64copy8_154 : public AnimationClip {
 public:
  Symbol64copy8_154() { frameScript(70, &Symbol64copy8_154::frame70); }

  void frame70();
};

inline void Symbol64copy8_154::frame70() {
  stop();
}

}  // namespace fight
