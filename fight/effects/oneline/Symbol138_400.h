#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol138_400 : public LineClip {
 public:
  Symbol138_400() : LineClip(lines::rest) {}
};

}  // namespace fight
