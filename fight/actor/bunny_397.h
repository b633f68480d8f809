#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The boss bunny. Its timeline moves its `boxx` along a path of hops, resting at the end of each
// (frames 20, 40, ..., 120; frame 141 goes on from frame 2); its per-frame handler picks the
// pictures of the figure `boxx.boxx` (frames 1 to 9 idle, 10 and 11 the two halves of a hop),
// turns it to where it moves, and starts the next hop after a random wait. It runs also while the
// fight is frozen.
class bunny_397 : public kit::Clip {
 public:
  struct Vars {
    double jumpingAnimTimer = 20;  // frames of hop pictures left
    double jumpTimer = 150;        // frames until the next hop
    double animTimer = 20;         // frames until the next idle picture
    double aa = 1;                 // the idle picture
    double bossPosiX = 0;          // x of boxx in the last frame
  };

  bunny_397();

  std::optional<Vars> allVars;
  rt::Child<rt::MovieClip> boxx{this, "boxx"};

  Vars& vars();

  void frame1();
  void frame141();
  void prog();
};

}  // namespace fight
