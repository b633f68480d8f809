#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"
#include "shell/menus/PauseMessage.h"

namespace shell {

// The pause box, page 2 of the fight panel `panell` (the hub's `interr.panell`), placed at the
// panel's origin so that its coordinates are the stage's. The marker `redCercle` shows where
// the finger left the screen (the hub's lastPosiX, lastPosiY); holding a touch within 75 units
// of it for seven frames in a row resumes the fight (pausedd 1, panel page 1). The pause menu
// `menuu` (a plain clip with `title1` and the buttons `mc1` items, `mc2` options, `mc3` quit,
// opening panel pages 11, 3 and 5; `mc1` disabled on level 4) sits opposite the marker, and the
// message `msg` (label `title1`; frame 1 below the marker, 3 above it) beside it, its art laid
// out once it is placed (PauseMessage).
class Symbol34_264 : public kit::Box<Symbol34_264> {
 public:
  struct Vars {
    double timer_st = 6;  // touching frames to count down before the resume
    double timer = 6;     // frames of holding still needed
  };

  Symbol34_264();

  std::optional<Vars> allVars;
  rt::Child<rt::MovieClip> redCercle{this, "redCercle"};
  rt::Child<rt::MovieClip> menuu{this, "menuu"};
  rt::Child<PauseMessage> msg{this, "msg"};

  void frame2();
  void prog();

  // Where the pause menu goes for a marker at (x, y): the centre of the other half in each
  // direction (x above 400 -> 200, else 600; y above 240 -> 120, else 360).
  static double menuX(double markerX) { return markerX > 400 ? 200 : 600; }
  static double menuY(double markerY) { return markerY > 240 ? 120 : 360; }
  // Whether a touch this far from the marker counts as on it (75 or less; NaN never).
  static bool onMarker(double distance) { return distance <= 75; }

 private:
  LinkButton& menuButton(const char* name) const;
  LabelClip& title(rt::MovieClip& holder) const;
};

}  // namespace shell
