#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/core/Number.h"
#include "runtime/random/Random.h"

namespace fight {

// A drifting cloud: spread over the view's width at first, it drifts left at 100 up to 160 a
// running frame; past x -200 it comes back in at x 1000 with a new speed, height (-100 up to
// 600), size (flattened to a third in height) and opacity.
//
// Frame 1 places it, stops it and adds `prog`, which runs in running fight frames only (the
// hub's pausedd 1) and, off the stage, drops its variables and removes itself.
class CloudsLevelClear_2_333 : public kit::Clip {
 public:
  struct Vars {
    double speedX = rt::NaN;  // units per frame, leftward
  };

  CloudsLevelClear_2_333() { frameScript(1, &CloudsLevelClear_2_333::frame1); }

  void frame1();
  void prog();

  std::optional<Vars> allVars;

 private:
  // A new speed, then height, size and opacity (frame 1 also draws x between the first two).
  void newSpeed(Vars& v) { v.speedX = (rt::random() * 30 + 50) * -2; }
  void newLook();
};

}  // namespace fight
