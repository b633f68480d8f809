#pragma once

#include "kit/Clip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/timeline/Child.h"

namespace shell {

// The studio logo of the start-up: hidden and centred at its frame 1, shown with a vibration at
// its frame 49, and it lets the main timeline play on into the main menu at its frame 258 or
// when it is tapped.
class VornakMc_2_12 : public kit::Clip {
 public:
  VornakMc_2_12();

  rt::Child<rt::SimpleButton> bt{this, "bt"};
  rt::Child<rt::MovieClip> boxx{this, "boxx"};

  void frame1();
  void frame49();
  void frame258();
  void clicked(rt::Event& event);
};

}  // namespace shell
