#pragma once

#include "kit/Clip.h"

namespace fight {

// The overlay's black transition `blackk`, which level 7 plays from frame 1 as it chains into
// the closing sequence: frame 1 cuts to black, the next frames fade the black out, and the last
// frame, empty, is where it rests. It goes there as soon as it is built, so a fight never shows
// it unplayed.
class BlackTransition : public kit::Clip {
 public:
  BlackTransition() {
    frameScript(1, &BlackTransition::frame1);
    frameScript(totalFrames(), &BlackTransition::stop);
  }

  void frame1() {
    if (built_) return;
    built_ = true;
    gotoAndStop(totalFrames());
  }

 private:
  bool built_ = false;  // its first entry into frame 1, at its build, is behind it
};

}  // namespace fight
