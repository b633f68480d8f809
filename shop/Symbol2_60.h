#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shop/Symbol53_61.h"

namespace shop {

// The coin counter: one instance, `coins`, across every page of the sub-menu clip (its parent).
// It shows the record's coins, counting towards a new balance with a tick and a bump instead of
// jumping, and slides out of view (y -200) on the pages without use for it.
//   frame 1  hidden;
//   frame 2  takes the balance of that moment, starts 500 above its placed position, stops and
//            adds prog.
// Shops bump it by playing its inner clip from frame 2 (`coins->gotoAndPlay(2)`).
class Symbol2_60 : public kit::Clip {
 public:
  struct Vars {
    double coins = rt::NaN;  // the value on display; keeps its fraction while counting
    double timerSnd = 0;     // frames until the next tick
    double canChg = 1;       // 2: shown last frame, counts; 1: hidden
  };

  Symbol2_60();

  std::optional<Vars> allVars;
  rt::Child<Symbol53_61> coins{this, "coins"};  // the coin graphic with the number

  void frame1();
  void frame2();
  void prog();

  // Whether the counter hides on this page of the sub-menu clip.
  static bool hidesOn(double page);
  // One counting step of the display towards the target: within 5 of it the display snaps to
  // the target and the answer is false; else it closes 5 % of the gap and the answer is true
  // (the step ticks and bumps). A display that is not a number snaps; a target that is not a
  // number is not counted to (false, the display kept).
  static bool countStep(double& display, double target);
};

}  // namespace shop
