#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 7's upper left beam `poutre_1`: frame 1 whole, 2 and 3 slammed. It rests on frame 1 until
// the level script sends it to another frame.
class crovet_level7_02_372 : public LineClip {
 public:
  crovet_level7_02_372() : LineClip(lines::rest) {}
};

}  // namespace fight
