#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again.
class Symbol114_144 : public LineClip {
 public:
  Symbol114_144() : LineClip(lines::hiddenOnePass) {}
};

}  // namespace fight
