#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/core/Number.h"

namespace fight {

// A fire ball: frame 1 hidden and still, frame 2 shown and still, until a user sends it back.
// The movie's level 7 flames (`f_1`..`f_10`) are fire balls; their flight lives in the free
// members the level writes on them.
class FireBall2_388 : public LineClip {
 public:
  FireBall2_388() : LineClip(lines::hiddenTwoStates) {}

  double speedX = rt::NaN;    // pixels per frame
  double speedY = rt::NaN;    // pixels per frame, negative up
  double canTouch = rt::NaN;  // 2 while the flame may still heat the beam, then 1
};

}  // namespace fight
