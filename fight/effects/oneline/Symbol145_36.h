#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol145_36 : public LineClip {
 public:
  Symbol145_36() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
