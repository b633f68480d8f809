#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// "Level completed" (sub-menu page 8): its button asks for the advertisement decision and opens
// the level box (page 9).
class MenuBox_6copy5_79 : public kit::Box<MenuBox_6copy5_79> {
 public:
  struct Vars {};

  MenuBox_6copy5_79();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LinkButton> mc1{this, "mc1"};

  void frame2();
  void prog();
};

}  // namespace shell
