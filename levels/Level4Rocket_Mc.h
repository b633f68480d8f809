#pragma once

#include "kit/Clip.h"

namespace levels {

// Level 4's homing rocket, the level's `rocket`: frame 1 at rest (not in flight), frame 2 in
// flight. It rests on frame 1 from the start; the level moves it with gotoAndStop only.
class Level4Rocket_Mc : public kit::Clip {
 public:
  Level4Rocket_Mc() { frameScript(1, &Level4Rocket_Mc::stop); }
};

}  // namespace levels
