#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol70copy2_395 : public LineClip {
 public:
  Symbol70copy2_395() : LineClip(lines::rest) {}
};

}  // namespace fight
