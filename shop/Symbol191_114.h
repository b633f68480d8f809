#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shop/PurchaseFrame_Mc.h"

namespace shop {

// The purchase confirmation on sub-menu page 18 (its parent, the sub-menu clip): a short scene
// of the item just bought (the hub's `product`), then back to the item list, without a tap.
//   frame 1   hidden; the picture (`boxx` in `boxx`) shows the item;
//   frame 2   effect 140, shown;
//   frame 10  the frame `boxx` plays its burst from frame 2;
//   frame 62  the sub menu goes to page 16.
class Symbol191_114 : public kit::Clip {
 public:
  Symbol191_114();

  rt::Child<PurchaseFrame_Mc> boxx{this, "boxx"};

  void frame1();
  void frame2();
  void frame10();
  void frame62();
};

}  // namespace shop
