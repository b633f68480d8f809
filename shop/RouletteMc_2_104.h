#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shop {

// The daily gift wheel's prize clip (`gift` in RouletteMc_1_96), played from frame 2 once the
// prize is given:
//   frame 1   hidden, stopped (no prize yet);
//   frame 2   shown, sound 140;
//   frame 95  the wheel box moves on to its stade 5 (back to the home page).
// Placed children: `boxx` the prize picture (frames 1..8, the wheel's prize pictures), `title1`
// the prize's caption.
class RouletteMc_2_104 : public kit::Clip {
 public:
  RouletteMc_2_104();

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
  rt::Child<shell::LabelClip> title1{this, "title1"};

  void frame1();
  void frame2();
  void frame95();
};

}  // namespace shop
