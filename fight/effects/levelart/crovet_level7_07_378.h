#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 7's floor block `bloc_2`, which sinks into the pit. It rests on frame 1 until the level
// script sends it to another frame.
class crovet_level7_07_378 : public LineClip {
 public:
  crovet_level7_07_378() : LineClip(lines::rest) {}
};

}  // namespace fight
