#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Hidden idle, two states: frame 1 hidden and still, frame 2 shown and still.
class Symbol73_199 : public LineClip {
 public:
  Symbol73_199() : LineClip(lines::hiddenTwoStates) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
