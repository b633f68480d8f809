#pragma once

#include "kit/Clip.h"
#include "runtime/core/Number.h"

namespace levels {

// A flame of level 7's pool `f_1`..`f_10` (levels/sol_7.h): frame 1 idle (empty), frame 2 flying,
// its flicker started afresh each time it is sent there. Its flight lives on the flame itself.
class Level7_Flame : public kit::Clip {
 public:
  Level7_Flame() {
    frameScript(1, &Level7_Flame::stop);
    frameScript(2, &Level7_Flame::stop);
  }

  double speedX = rt::NaN;    // pixels per frame
  double speedY = rt::NaN;    // pixels per frame, negative up
  double canTouch = rt::NaN;  // 2 while the flame may still heat the beam, then 1
};

}  // namespace levels
