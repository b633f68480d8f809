#pragma once

#include "fight/PoolItem.h"

namespace fight {

// A blood splash, the items `blood_1`..`blood_3` of the world container (taken by the pool rule
// at hits on the finger and the enemy). Frame 1: scale back to 1, hidden and still (idle).
// Frame 2: turned by -30 up to 30 degrees at random, shown and still. Its child `boxx` (frame 2
// only) is the splash's animation `BloodMc_2_206`, which sends this clip back to frame 1 at its
// frame 82; the taker's scale holds until then.
class BloodMc_205 : public PoolItem {
 public:
  BloodMc_205();

  void frame1();
  void frame2();
};

}  // namespace fight
