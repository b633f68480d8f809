#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Hidden idle, one pass: hidden and still on frame 1; played from frame 2 it shows, plays to
// its end and wraps to frame 1, hidden and still again.
class Symbol77_207 : public LineClip {
 public:
  Symbol77_207() : LineClip(lines::hiddenOnePass) {}
};

}  // namespace fight
