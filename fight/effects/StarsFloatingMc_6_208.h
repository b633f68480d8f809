#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// Floating stars: its frame 1 plays its three stars `mc_1`, `mc_2`, `mc_3` from frames 26, 52
// and 78, so they run 26 frames out of step. It does not stop itself.
class StarsFloatingMc_6_208 : public kit::Clip {
 public:
  StarsFloatingMc_6_208() { frameScript(1, &StarsFloatingMc_6_208::frame1); }

  void frame1() {
    for (std::size_t i = 0; i < mc.size(); ++i) mc[i]->gotoAndPlay(26 * static_cast<double>(i + 1));
  }

  rt::Children<rt::MovieClip, 3> mc{this, "mc_"};
};

}  // namespace fight
