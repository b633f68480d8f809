#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 1 art: it rests on frame 1 until the level script sends it to another frame.
class crovet_level1_07_161 : public LineClip {
 public:
  crovet_level1_07_161() : LineClip(lines::rest) {}
};

}  // namespace fight
