#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 7's pit `bloc_3`. It rests on frame 1 until the level script sends it to another frame.
class crovet_level7_08_376 : public LineClip {
 public:
  crovet_level7_08_376() : LineClip(lines::rest) {}
};

}  // namespace fight
