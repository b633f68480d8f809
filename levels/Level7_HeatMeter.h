#pragma once

#include "kit/Clip.h"

namespace levels {

// The heat meter `boxx_4` of level 7's burning beam `poutre_2` (levels/sol_7.h): frames 1 to 100,
// the heat in hundredths of the burn-through. It rests where the script sends it.
class Level7_HeatMeter : public kit::Clip {
 public:
  Level7_HeatMeter() { frameScript(1, &Level7_HeatMeter::stop); }
};

}  // namespace levels
