#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Each time it starts, the enemy waits 25 frames before shooting (`attackingTimer`); it
// rests on its frame 25.
class Symbol64copy7_153 : public AnimationClip {
 public:
  Symbol64copy7_153() {
    frameScript(1, &Symbol64copy7_153::frame1);
    frameScript(25, &Symbol64copy7_153::frame25);
  }

  void frame1();
  void frame25();
};

inline void Symbol64copy7_153::frame1() {
  hub().attackingTimer = 25;
}

inline void Symbol64copy7_153::frame25() {
  stop();
}

}  // namespace fight
