#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace fight {

// A rising fire spark: it waits hidden for 1 to 81 running frames at a random point of the 80 by
// 80 square around its parent's origin, then flies: it drifts sideways (flickering once that
// motion has died down) and rises ever faster, at most 14 a frame, until it reaches the top
// edge of its grandparent's space (y + parent y + grandparent y at 0 or less), where it hides
// and starts a new flight. Its picture `boxx` shows one of four looks (roll(3)).
//
// Frame 1 makes its variables, hides and stops it and adds `prog`, which moves it in running
// fight frames only (the hub's pausedd 1) and, off the stage, drops its variables and removes
// itself.
class FireSparks_1_370 : public kit::Clip {
 public:
  struct Vars {
    double resett = 2;  // 2: start a new flight at the next step; 1: flight running
    double speedX = rt::NaN;
    double speedY = rt::NaN;
    double timer = rt::NaN;  // steps still to wait hidden
  };

  FireSparks_1_370() { frameScript(1, &FireSparks_1_370::frame1); }

  void frame1();
  void prog();

  std::optional<Vars> allVars;
  rt::Child<rt::MovieClip> boxx{this, "boxx"};  // the spark picture, frames 1 to 4

 private:
  void step(Vars& v);
};

}  // namespace fight
