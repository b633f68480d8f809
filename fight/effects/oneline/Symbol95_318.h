#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol95_318 : public LineClip {
 public:
  Symbol95_318() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx_1{this, "boxx_1"};
  rt::Child<rt::MovieClip> boxx_2{this, "boxx_2"};
};

}  // namespace fight
