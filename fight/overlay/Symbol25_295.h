#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The achievement banner, the overlay's `achivs`: hidden and still on frame 1; played from frame
// 2 it shows itself, plays its timeline once and wraps to frame 1, hidden and still again. The
// achievements start it only while it is on frame 1.
class Symbol25_295 : public kit::Clip {
 public:
  Symbol25_295();

  void frame1();
  void frame2();

  rt::Child<rt::MovieClip> boxx{this, "boxx"};    // the picture; its child `boxx` the icon
  rt::Child<rt::MovieClip> boxx2{this, "boxx2"};  // its child `title1`, the caption label
};

}  // namespace fight
