#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The language box (page 4 of a menu): eleven flags and a back button; the choice is stored at
// once.
class MenuBox_1copy2_27 : public kit::Box<MenuBox_1copy2_27> {
 public:
  struct Vars {
    double ii = rt::NaN;  // the button scan's counter
  };

  MenuBox_1copy2_27();

  std::optional<Vars> allVars;
  rt::Children<LinkButton, 11> mc{this, "mc"};  // mc1..mc11 at index n - 1
  rt::Child<LinkButton> mc99{this, "mc99"};     // back
  rt::Child<LabelClip> title1{this, "title1"};

  void frame2();
  void prog();
};

}  // namespace shell
