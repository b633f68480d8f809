#pragma once

#include "kit/Clip.h"

namespace levels {

// The signs of the marker, the frames of its child `boxx`.
enum class MarkerSign {
  touch = 1,  // touch here: the marker sits on the enemy, to be picked up
  down = 2,   // swipe down
  left = 3,   // swipe left
  up = 4,     // swipe up
  right = 5,  // swipe right
};

// The sign picture `boxx` of the marker: five frames, one per sign; it rests on frame 1 until a
// level sends it to a sign (gotoAndStop).
class LevelMarkerSign_Mc : public kit::Clip {
 public:
  LevelMarkerSign_Mc() { frameScript(1, &LevelMarkerSign_Mc::stop); }
};

}  // namespace levels
