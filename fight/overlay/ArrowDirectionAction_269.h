#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The arrow trail of the hint panels: eight copies `mc_1`..`mc_8` of one looping animation, set
// in a row by the movie. Its frame 1 starts copy k at frame 5 x k with the opacity
// 1 - 0.12 x (k - 1), so the copies run five frames apart and fade along the row: an arrow
// moving toward `mc_1` with a fading tail. The movie places it; no code makes it.
class ArrowDirectionAction_269 : public kit::Clip {
 public:
  ArrowDirectionAction_269() { frameScript(1, &ArrowDirectionAction_269::frame1); }

  void frame1();

  rt::Children<rt::MovieClip, 8> mc{this, "mc_"};
};

}  // namespace fight
