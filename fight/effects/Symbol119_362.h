#pragma once

#include "kit/Clip.h"
#include "kit/Random.h"

namespace fight {

// A piece with a random look: its frame 1 stops it on frame roll(3) (1 to 4, the ends half as
// often as the middle); on a draw of 1 it stays on frame 1.
class Symbol119_362 : public kit::Clip {
 public:
  Symbol119_362() { frameScript(1, &Symbol119_362::frame1); }

  void frame1() { gotoAndStop(kit::roll(3)); }
};

}  // namespace fight
