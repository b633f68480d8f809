#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 2 art: it rests on frame 1 until the level script sends it to another frame.
class crovet_level2_item3_222 : public LineClip {
 public:
  crovet_level2_item3_222() : LineClip(lines::rest) {}
};

}  // namespace fight
