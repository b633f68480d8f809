#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Level 7 art: it rests on frame 1 until the level script sends it to another frame.
class crovet_level7_01_365 : public LineClip {
 public:
  crovet_level7_01_365() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx_4{this, "boxx_4"};  // its frame is level 7's to set
};

}  // namespace fight
