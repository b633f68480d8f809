#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace shop {

// The animated frame of the purchase confirmation (Symbol191_114's `boxx`): it rests on frame
// 1; played from frame 2 it bursts around the item, runs to its last frame, wraps to frame 1
// and rests there again. Its child `boxx` is the item picture, the same instance on every
// frame, so the item it shows stays through the animation.
class PurchaseFrame_Mc : public kit::Clip {
 public:
  PurchaseFrame_Mc() { frameScript(1, &rt::MovieClip::stop); }

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace shop
