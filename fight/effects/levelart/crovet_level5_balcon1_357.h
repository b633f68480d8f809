#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 5's balcony 1, the level's `balcon_1`: hidden and still on frame 1; sent to frame 2 it
// shows (and stays there when sent with gotoAndStop; played on, it runs to its end, wraps to
// frame 1 and hides again). The level moves it itself.
class crovet_level5_balcon1_357 : public LineClip {
 public:
  crovet_level5_balcon1_357() : LineClip(lines::hiddenOnePass) {}
};

}  // namespace fight
