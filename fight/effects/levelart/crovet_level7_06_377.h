#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 7's back wall `bloc_4`, with a spinning fan. It rests on frame 1 until the level script
// sends it to another frame.
class crovet_level7_06_377 : public LineClip {
 public:
  crovet_level7_06_377() : LineClip(lines::rest) {}
};

}  // namespace fight
