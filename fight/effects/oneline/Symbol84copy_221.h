#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol84copy_221 : public LineClip {
 public:
  Symbol84copy_221() : LineClip(lines::rest) {}

  rt::Children<rt::MovieClip, 5> ob{this, "ob_"};  // ob_1..ob_5
};

}  // namespace fight
