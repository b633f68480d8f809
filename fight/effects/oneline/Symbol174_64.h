#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol174_64 : public LineClip {
 public:
  Symbol174_64() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> cadre{this, "cadre"};
};

}  // namespace fight
