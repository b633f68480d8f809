#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol28_262 : public LineClip {
 public:
  Symbol28_262() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
