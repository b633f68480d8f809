#pragma once

#include "fight/PoolItem.h"

namespace fight {

// An explosion, the items `explosion_1`..`explosion_3` of the world container (taken by the
// pool rule: grenades, levels 2, 4 and 5). Frame 1: hidden and still (idle; the pool item's own
// frame 1). Frame 2: a vibration of 750 ms, effect 32, 34 or 36 (30 + 2 x roll(2)), shown and
// still. Its child `boxx` (frame 2 only, so each take starts it afresh) holds the animation
// `ExplosionMc_2_215`, which sends this clip back to frame 1 at its frame 102.
class ExplosionMc_213 : public PoolItem {
 public:
  ExplosionMc_213();

  void frame2();
};

}  // namespace fight
