#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace shop {

// The coin graphic inside the coin counter (Symbol2_60): it rests on frame 1; played from frame
// 2 it bumps, runs to its last frame, wraps to frame 1 and rests there again. Its child `boxx`
// holds the number (text field "txx").
class Symbol53_61 : public kit::Clip {
 public:
  Symbol53_61() { frameScript(1, &rt::MovieClip::stop); }

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace shop
