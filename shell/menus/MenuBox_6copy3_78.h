#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// "You're dead" (sub-menu page 7): shows for 150 frames, takes a life, then the level box
// (page 9). A box of the flow between fights (kit/Box.h); it moves the sub menu, its parent.
class MenuBox_6copy3_78 : public kit::Box<MenuBox_6copy3_78> {
 public:
  struct Vars {
    double timer = rt::NaN;
  };

  MenuBox_6copy3_78();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};

  void frame2();
  void prog();
};

}  // namespace shell
