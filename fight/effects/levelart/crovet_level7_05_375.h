#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 7's `fire`: frame 1 out, frame 2 burning, with fire sparks rising from it. It rests on
// frame 1 until the level script sends it to another frame.
class crovet_level7_05_375 : public LineClip {
 public:
  crovet_level7_05_375() : LineClip(lines::rest) {}
};

}  // namespace fight
