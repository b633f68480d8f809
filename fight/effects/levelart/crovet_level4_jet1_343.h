#pragma once

#include "kit/Clip.h"

namespace fight {

// The animation inside level 4's jet (the jet's `boxx`, then its `boxx`): still on frame 1 until
// the level plays it from frame 2; entering frame 23 it sets the hub's `customAnim` to 43 (the
// enemy's pose from then on), and it stops and rests on frame 100, so the level's test for frame
// 1 never starts it again.
class crovet_level4_jet1_343 : public kit::Clip {
 public:
  crovet_level4_jet1_343();

  void frame23();
};

}  // namespace fight
