#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras2`.
// Plays effect 226 at its frame 5 (each time its timeline passes it).
class Symbol64copy27_185 : public AnimationClip {
 public:
  Symbol64copy27_185() { frameScript(5, &Symbol64copy27_185::frame5); }

  void frame5();
};

inline void Symbol64copy27_185::frame5() {
  effect(226);
}

}  // namespace fight
