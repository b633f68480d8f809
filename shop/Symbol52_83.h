#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shell {
class MainTimeline;
}

namespace shop {

// The results box (sub-menu page 10): after a won level it turns the fight into coins. It
// slides in from 1000 above, counts up the energy the finger had left and the shots it gave,
// then the coins they earn, adds the coins to the record and slides out downwards to the home
// page (2), or to the end page (11) after the closing sequence (the record's level back at 1).
// No buttons: everything runs on frame counts.
//   frame 1  hidden;
//   frame 2  captions, allVars with the coins computed once (coinsEarned), stopped, prog added.
// prog runs the stades, each ending after a pause of `timer_st` frames (25):
//   1 pause;  2 energy;  3 shots;  4 coins;  5 the slide out (35 frames, the last 16 moving),
//   then the coins are paid, exactly once, and the sub menu goes on.
// A counting stade adds its step every frame while the shown value is below its target (so it
// may pass it by less than a step for one frame), with a tick (sound, jiggle, pop of the value)
// on its first frame and every sixth after; the tick count runs on across the stades.
// The record is not saved here: the home page saves it.
class Symbol52_83 : public kit::Box<Symbol52_83> {
 public:
  struct Vars {
    double energyb = 0;  // energy shown
    double energy = rt::NaN;
    double shotsb = 0;  // shots shown
    double shots = rt::NaN;
    double coinsMax = 750;  // coins for a perfect fight
    double coinsb = 0;      // coins shown
    double coins = rt::NaN;
    double stade = 1;
    double timer = 25;
    double timer_st = 25;
    double timerScale = 0;  // frames to the next tick
    double timerScale_st = 5;
    double adpts = 1.5;   // counting step of energy and shots (coins: 2.5 times it)
    double sx = rt::NaN;  // where the box eases to
    double sy = rt::NaN;
  };

  Symbol52_83();

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};  // "Results"
  rt::Child<shell::LabelClip> title2{this, "title2"};  // "Energy left"
  rt::Child<shell::LabelClip> title3{this, "title3"};  // the energy shown
  rt::Child<shell::LabelClip> title4{this, "title4"};  // "Shots given"
  rt::Child<shell::LabelClip> title5{this, "title5"};  // the shots shown
  rt::Child<rt::MovieClip> coins{this, "coins"};       // the coins shown (text field "txx")

  void frame2();
  void prog();

  // The shots that count: at most 100.
  static double shotsCounted(double shotsGiven);
  // The coins a fight earns, half of coinsMax for the energy left (in %) and half for the shots
  // (of 100), in this order, rounded half up: energy 64 and 37 shots give 240 + 138.75 = 379.
  // Energy is not capped.
  static double coinsEarned(double energy, double shots, double coinsMax);

 private:
  // One frame of a counting stade: the shown value steps towards the target with a tick, or
  // rests on it while the stade's pause runs; true when the pause is over.
  bool countUp(shell::MainTimeline& hub, double& shown, double target, double step, double effect,
               rt::DisplayObject& pop);
  // The coins into the record, then the home page or, after the closing sequence, the end page.
  void pay(shell::MainTimeline& hub, rt::MovieClip& menu);
};

}  // namespace shop
