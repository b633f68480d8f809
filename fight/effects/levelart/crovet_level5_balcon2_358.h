#pragma once

#include "fight/effects/LineClip.h"

namespace fight {

// Level 5's balcony 2, the level's `balcon_2`: hidden and still on frame 1; sent to frame 2 it
// shows (and stays there when sent with gotoAndStop; played on, it runs to its end, wraps to
// frame 1 and hides again). The level moves it itself.
class crovet_level5_balcon2_358 : public LineClip {
 public:
  crovet_level5_balcon2_358() : LineClip(lines::hiddenOnePass) {}
};

}  // namespace fight
