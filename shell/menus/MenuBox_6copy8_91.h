#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The difficulty box (sub-menu page 13): refills the lives, offers the difficulties finished
// so far and starts the fight on the one chosen.
class MenuBox_6copy8_91 : public kit::Box<MenuBox_6copy8_91> {
 public:
  struct Vars {
    double startGo = rt::NaN;  // 2: start the fight this frame
  };

  MenuBox_6copy8_91();

  std::optional<Vars> allVars;
  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LinkButton> mc0{this, "mc0"};             // back
  rt::Child<LinkButton> mc1{this, "mc1"};             // Normal
  rt::Child<LinkButton> mc2{this, "mc2"};             // Hard
  rt::Child<LinkButton> mc3{this, "mc3"};             // Extreme
  rt::Child<rt::MovieClip> difbox2{this, "difbox2"};  // picture of Hard
  rt::Child<rt::MovieClip> difbox3{this, "difbox3"};  // picture of Extreme

  void frame2();
  void prog();
};

}  // namespace shell
