#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rest: still on frame 1 until a user sends it elsewhere.
class Symbol61_268 : public LineClip {
 public:
  Symbol61_268() : LineClip(lines::rest) {}
};

}  // namespace fight
