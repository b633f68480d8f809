#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol41_107 : public LineClip {
 public:
  Symbol41_107() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> boxx_3{this, "boxx_3"};
  rt::Child<rt::MovieClip> plaster2{this, "plaster2"};
};

}  // namespace fight
