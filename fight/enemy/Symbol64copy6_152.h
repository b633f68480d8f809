#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Plays once and rests on its frame 8.
class Symbol64copy6_152 : public AnimationClip {
 public:
  Symbol64copy6_152() { frameScript(8, &Symbol64copy6_152::frame8); }

  void frame8();
};

inline void Symbol64copy6_152::frame8() {
  stop();
}

}  // namespace fight
