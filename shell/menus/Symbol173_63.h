#pragma once

#include "kit/Clip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// A button that opens page 14 of the menu two levels above it (the clip holding it is a box,
// whose parent is the menu). It keeps playing; roll-over lights its `fx`.
class Symbol173_63 : public kit::Clip {
 public:
  Symbol173_63();

  rt::Child<rt::SimpleButton> bt{this, "bt"};
  rt::Child<rt::MovieClip> fx{this, "fx"};
  rt::Child<LabelClip> title1{this, "title1"};

  void frame1();
  void clicked(rt::Event& event);
  void rollover(rt::Event& event);
  void rollout(rt::Event& event);
};

}  // namespace shell
