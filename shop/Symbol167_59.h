#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shop {

// The reward label "Receive" with a coin: hidden on frame 1; on frame 2 its label shows text 89,
// the clip shows and rests. It stands above the purchase confirmation on sub-menu page 18.
class Symbol167_59 : public kit::Clip {
 public:
  Symbol167_59();

  rt::Child<rt::MovieClip> coins{this, "coins"};  // the coin graphic, not scripted
  rt::Child<shell::LabelClip> title1{this, "title1"};

  void frame1();
  void frame2();
};

}  // namespace shop
