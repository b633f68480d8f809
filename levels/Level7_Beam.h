#pragma once

#include "kit/Clip.h"
#include "levels/Level7_HeatMeter.h"
#include "runtime/timeline/Child.h"

namespace levels {

// A beam of level 7, `poutre_1`..`poutre_4` (levels/sol_7.h): frame 1 whole, 2 and 3 slammed
// once and twice, 4 (`poutre_2` only) the enemy stuck in it under the heat meter `boxx_4`, 5
// burnt out. It rests where the script sends it.
class Level7_Beam : public kit::Clip {
 public:
  Level7_Beam() { frameScript(1, &Level7_Beam::stop); }

  rt::Child<Level7_HeatMeter> boxx_4{this, "boxx_4"};  // on frame 4 only
};

}  // namespace levels
