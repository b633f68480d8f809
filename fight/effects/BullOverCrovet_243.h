#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The speech bubble, the overlay's `bulle`: frame 1 (tail toward the left) and frame 2 (toward
// the right) each keep it still. The status display picks the frame and sends its child `boxx`
// to the message number.
class BullOverCrovet_243 : public LineClip {
 public:
  BullOverCrovet_243() : LineClip({{1, {LineAct::stop}}, {2, {LineAct::stop}}}) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};  // the message, frame = its number
};

}  // namespace fight
