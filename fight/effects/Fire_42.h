#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// The muzzle flash, the child `fire` of the enemy's weapon clips: hidden and still on frame 1;
// played from frame 2 (each shot) it shows, plays to its end and wraps to frame 1, hidden and
// still again. A new shot during a flash restarts it.
class Fire_42 : public LineClip {
 public:
  Fire_42() : LineClip(lines::hiddenOnePass) {}
};

}  // namespace fight
