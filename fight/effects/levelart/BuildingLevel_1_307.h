#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 1's building: it rests on frame 1 until the level script sends it to another frame.
class BuildingLevel_1_307 : public LineClip {
 public:
  BuildingLevel_1_307() : LineClip(lines::rest) {}
};

}  // namespace fight
