#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/core/Number.h"

namespace fight {

// A rising cloud of level 4's ending sky: it rises by its own speed (2 up to 6) times the
// `cloudSpeed` of the clip three parents up (fight/effects/CloudSpeedSource.h), so the clouds
// first stand and then rise ever faster; above y -200 it comes back in at y 600 with a new
// speed, x, size and opacity. Without a speed source, or while its factor is not a number, it
// stands (a NaN speed would be written into its position).
//
// Frame 1 places it, stops it and adds `prog`, which runs in running fight frames only (the
// hub's pausedd 1) and, off the stage, drops its variables and removes itself.
class CloudsLevelClear_2copy_351 : public kit::Clip {
 public:
  struct Vars {
    double speedY = rt::NaN;  // units per frame before the level's factor, upward
  };

  CloudsLevelClear_2copy_351() { frameScript(1, &CloudsLevelClear_2copy_351::frame1); }

  void frame1();
  void prog();

  std::optional<Vars> allVars;

 private:
  void newLook();
  // The speed factor of the clip three parents up; NaN without one.
  double cloudSpeed() const;
};

}  // namespace fight
