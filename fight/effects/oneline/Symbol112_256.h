#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol112_256 : public LineClip {
 public:
  Symbol112_256() : LineClip(lines::rest) {}
};

}  // namespace fight
