#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Hidden idle, two states: frame 1 hidden and still, frame 2 shown and still.
class Symbol133_387 : public LineClip {
 public:
  Symbol133_387() : LineClip(lines::hiddenTwoStates) {}
};

}  // namespace fight
