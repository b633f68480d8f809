#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Level 4's jet, the level's `jet`: it rests on frame 1 until the level script sends it to another
// frame.
class crovet_level4_jet_337 : public LineClip {
 public:
  crovet_level4_jet_337() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx{this,
                                "boxx"};  // the body: its `boxx` the animation, `rot_1`, `rot_2`
};

}  // namespace fight
