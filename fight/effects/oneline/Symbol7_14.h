#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Rests on frame 2: it shows frame 1 once, then stays on 2 until a user moves it.
class Symbol7_14 : public LineClip {
 public:
  Symbol7_14() : LineClip({{2, {LineAct::stop}}}) {}
};

}  // namespace fight
