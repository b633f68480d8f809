#pragma once

#include "kit/Clip.h"

namespace fight {

// The Chopsticks, `boxx_6` on frame 16 of the finger's item clip: their frame is the progress
// of a hold (`bagetteTakenStade`, sent by the Chopsticks every frame of a hold: carry from 3,
// throw from 101, open again by 111). Idle they rest on frame 1 until the first hold and keep
// the last hold's frame after it.
class Chopsticks_Mc : public kit::Clip {
 public:
  Chopsticks_Mc() { frameScript(1, &Chopsticks_Mc::frame1); }

  void frame1() { stop(); }
};

}  // namespace fight
