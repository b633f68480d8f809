#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 7's upper right beam `poutre_3`: frame 1 whole, 2 and 3 slammed. It rests on frame 1 until
// the level script sends it to another frame.
class crovet_level7_03_374 : public LineClip {
 public:
  crovet_level7_03_374() : LineClip(lines::rest) {}
};

}  // namespace fight
