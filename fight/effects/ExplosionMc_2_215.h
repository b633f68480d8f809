#pragma once

#include "kit/Clip.h"

namespace fight {

// The explosion's animation, two levels inside the explosion `ExplosionMc_213` (the explosion's
// `boxx`, then its `boxx`). At its frame 102 it sends the explosion (its parent's parent) to
// frame 1, which hides it and makes the item idle, and stops.
class ExplosionMc_2_215 : public kit::Clip {
 public:
  ExplosionMc_2_215() { frameScript(102, &ExplosionMc_2_215::frame102); }

  void frame102();
};

}  // namespace fight
