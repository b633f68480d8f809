#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// A fire ball: frame 1 hidden and still, frame 2 shown and still, until a user sends it back.
class FireBall2_388 : public LineClip {
 public:
  FireBall2_388() : LineClip(lines::hiddenTwoStates) {}
};

}  // namespace fight
