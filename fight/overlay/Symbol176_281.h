#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The hint clip, the overlay's `tuto`: it rests on frame 1 (no hint); frame 10 + N shows hint
// N. Its layer `tutoLayer` holds the art.
class Symbol176_281 : public kit::Clip {
 public:
  Symbol176_281() { frameScript(1, &Symbol176_281::frame1); }

  void frame1() { stop(); }

  rt::Child<rt::MovieClip> tutoLayer{this, "tutoLayer"};
};

}  // namespace fight
