#pragma once

#include "kit/Clip.h"
#include "runtime/random/Random.h"

namespace fight {

// A randomly turned piece: entering frame 3 turns it to 0 up to 360 degrees.
class Symbol182_235 : public kit::Clip {
 public:
  Symbol182_235() { frameScript(3, &Symbol182_235::frame3); }

  void frame3() { setRotation(rt::random() * 360); }
};

}  // namespace fight
