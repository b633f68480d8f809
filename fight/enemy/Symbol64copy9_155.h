#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras2`.
// At its frame 15 an enemy in the air (`falling` 2) goes on from frame 36; on the ground it plays
// on to rest on frame 35. Frame 51 starts it again from frame 1.
class Symbol64copy9_155 : public AnimationClip {
 public:
  Symbol64copy9_155() {
    frameScript(15, &Symbol64copy9_155::frame15);
    frameScript(35, &Symbol64copy9_155::frame35);
    frameScript(51, &Symbol64copy9_155::frame51);
  }

  void frame15();
  void frame35();
  void frame51();
};

inline void Symbol64copy9_155::frame15() {
  if (hub().falling == 2) gotoAndPlay(36);
}

inline void Symbol64copy9_155::frame35() {
  stop();
}

inline void Symbol64copy9_155::frame51() {
  gotoAndPlay(1);
}

}  // namespace fight
