#pragma once

#include "kit/Clip.h"

namespace levels {

// The hole `hole` inside level 6's crack clip (fight/effects/oneline/Symbol122_325.h): frame 1
// closed; played from frame 2 when the enemy drops through it, it opens and rests open on its
// last frame, 20.
class CrackHole : public kit::Clip {
 public:
  CrackHole() {
    frameScript(1, &CrackHole::stop);
    frameScript(20, &CrackHole::stop);
  }
};

}  // namespace levels
