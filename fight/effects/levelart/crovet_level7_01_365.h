#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Level 7's low left beam `poutre_2`: frame 1 whole, 2 and 3 slammed, 4 the enemy wedged in it
// under the heat meter `boxx_4`, 5 burnt out. It rests on frame 1 until the level script sends it
// to another frame.
class crovet_level7_01_365 : public LineClip {
 public:
  crovet_level7_01_365() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx_4{this, "boxx_4"};  // its frame is level 7's to set
};

}  // namespace fight
