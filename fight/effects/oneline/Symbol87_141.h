#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again.
class Symbol87_141 : public LineClip {
 public:
  Symbol87_141() : LineClip(lines::hiddenOnePass) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
