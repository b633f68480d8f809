#pragma once

#include "kit/Clip.h"

namespace levels {

// Level 7's `fire` (levels/sol_7.h), the burning on the finger or on the beam: frame 1 out,
// frame 2 burning. It rests where the script sends it.
class Level7_Fire : public kit::Clip {
 public:
  Level7_Fire() { frameScript(1, &Level7_Fire::stop); }
};

}  // namespace levels
