#pragma once

#include "kit/Clip.h"

namespace levels {

// Level 7's ground `hitt` (levels/sol_7.h), the shape the fight tests the enemy against: frame
// 1 whole, 2 the block over the pit sunk a little, 3 the pit open (nothing between x 140 and
// 330). It rests where the script sends it.
class LevelGround_7 : public kit::Clip {
 public:
  LevelGround_7() { frameScript(1, &LevelGround_7::stop); }
};

}  // namespace levels
