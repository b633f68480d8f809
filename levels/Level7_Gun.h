#pragma once

#include "kit/Clip.h"

namespace levels {

// Level 7's `gun` (levels/sol_7.h), the flame thrower: frame 1 at rest; played from frame 2 it
// flashes once as it turns in the air and rests on its last frame, 24.
class Level7_Gun : public kit::Clip {
 public:
  Level7_Gun() {
    frameScript(1, &Level7_Gun::stop);
    frameScript(24, &Level7_Gun::stop);
  }
};

}  // namespace levels
