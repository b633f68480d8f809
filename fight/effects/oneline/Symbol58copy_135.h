#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol58copy_135 : public LineClip {
 public:
  Symbol58copy_135() : LineClip(lines::rest) {}
};

}  // namespace fight
