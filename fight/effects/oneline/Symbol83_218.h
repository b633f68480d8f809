#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again.
class Symbol83_218 : public LineClip {
 public:
  Symbol83_218() : LineClip(lines::hiddenOnePass) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
