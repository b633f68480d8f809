#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest. In our movie the grenade's phase clip, the `boxx` of `grenade_1`..`grenade_3`: frame 1
// the live grenade, 2 exploded (nothing shown), 3 the mark on the floor.
class Symbol84_220 : public LineClip {
 public:
  Symbol84_220() : LineClip(lines::rest) {}
};

}  // namespace fight
