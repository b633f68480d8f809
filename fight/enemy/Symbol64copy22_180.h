#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Plays effect 68 at its frame 5 and rests on its frame 25.
class Symbol64copy22_180 : public AnimationClip {
 public:
  Symbol64copy22_180() {
    frameScript(5, &Symbol64copy22_180::frame5);
    frameScript(25, &Symbol64copy22_180::frame25);
  }

  void frame5();
  void frame25();
};

inline void Symbol64copy22_180::frame5() {
  effect(68);
}

inline void Symbol64copy22_180::frame25() {
  stop();
}

}  // namespace fight
