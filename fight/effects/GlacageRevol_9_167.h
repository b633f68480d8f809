#pragma once

#include <optional>

#include "kit/Clip.h"
#include "runtime/core/Number.h"

namespace fight {

// A shard piece of a shattering burst. Frame 1 turns its parent upright against the clip three
// parents up (every piece of one parent writes the same value), puts the piece at a random
// point within 100 of the centre with a random size (0.2 to 1) and look (roll(2), frames 1 to
// 3), and throws it away from the centre, faster the farther out it starts. `prog` then moves it
// every frame, frozen fight or not: it slows sideways, turns slowly and falls ever faster until
// its y reaches its rest line `limitY` (50 to 100), where it lies still for good.
//
// Off the stage its handler drops its variables and removes itself, as every other moving clip
// does (a piece's handler that stayed would keep the piece alive for the rest of the run).
class GlacageRevol_9_167 : public kit::Clip {
 public:
  struct Vars {
    double speedx = rt::NaN;  // motion per step, before the factor 0.6
    double speedy = rt::NaN;
    double speedr = rt::NaN;  // turn, degrees per frame
    double limitY = rt::NaN;  // the y at which it comes to rest
  };

  GlacageRevol_9_167() { frameScript(1, &GlacageRevol_9_167::frame1); }

  void frame1();
  void prog();

  std::optional<Vars> allVars;
};

}  // namespace fight
