#pragma once

#include "kit/Clip.h"

namespace fight {

// A clip that vibrates the device: each time it enters frame 4, a vibration of 150 ms. It never
// stops itself, so while it plays every pass through frame 4 vibrates.
class Symbol58_122 : public kit::Clip {
 public:
  Symbol58_122() { frameScript(4, &Symbol58_122::frame4); }

  void frame4();
};

}  // namespace fight
