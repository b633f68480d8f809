#pragma once

#include "kit/Clip.h"

namespace fight {

// The blood splash's animation, the child `boxx` of `BloodMc_205`. At its frame 82 it sends its
// parent, the splash, to frame 1 (hidden, idle).
class BloodMc_2_206 : public kit::Clip {
 public:
  BloodMc_2_206() { frameScript(82, &BloodMc_2_206::frame82); }

  void frame82() { parentAs<rt::MovieClip>()->gotoAndStop(1); }
};

}  // namespace fight
