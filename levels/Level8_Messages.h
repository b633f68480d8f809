#pragma once

#include "kit/Clip.h"

namespace levels {

// The closing sequence's message panel `msgOver` (levels/sol_8.h): pages 1 to 5 on its frames.
// It rests where the script sends it.
class Level8_Messages : public kit::Clip {
 public:
  Level8_Messages() { frameScript(1, &Level8_Messages::stop); }
};

}  // namespace levels
