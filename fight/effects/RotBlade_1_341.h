#pragma once

#include "kit/Clip.h"

namespace fight {

// A spinning blade: 45 degrees a running fight frame, a full turn every 8. Frame 1 stops it and
// adds `prog`, which runs while the hub's pausedd is 1 and removes itself off the stage.
class RotBlade_1_341 : public kit::Clip {
 public:
  RotBlade_1_341() { frameScript(1, &RotBlade_1_341::frame1); }

  void frame1();
  void prog();
};

}  // namespace fight
