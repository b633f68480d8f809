#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// "Game Over" (sub-menu page 12): shows for 150 frames, then the home page (page 2).
class MenuBox_6copy7_90 : public kit::Box<MenuBox_6copy7_90> {
 public:
  struct Vars {
    double timer = rt::NaN;
  };

  MenuBox_6copy7_90();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};

  void frame2();
  void prog();
};

}  // namespace shell
