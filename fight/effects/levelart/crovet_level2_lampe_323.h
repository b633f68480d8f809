#pragma once

#include "kit/Clip.h"

namespace fight {

// Level 2's lamp, the level's `lustre`: it hangs still on frame 1 until the level plays it from
// frame 2. Then: entering frame 2, effect 96; frame 9, the hub's `shake` set to 50 and effect 10
// (the crash); frame 45, it stops and rests there.
class crovet_level2_lampe_323 : public kit::Clip {
 public:
  crovet_level2_lampe_323();

  void frame2();
  void frame9();
};

}  // namespace fight
