#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest. Level 6's crack clip `cracks`; the level plays its `hole` from frame 2.
class Symbol122_325 : public LineClip {
 public:
  Symbol122_325() : LineClip(lines::rest) {}

  rt::Child<rt::MovieClip> hole{this, "hole"};
};

}  // namespace fight
