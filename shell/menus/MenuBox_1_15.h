#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The main box of the main menu (page 2): the studio's games (a link), play, options and the
// music switch. A box (kit/Box.h): frame 1 hides, frame 2 writes the icons and opens, prog
// shows the box and polls its buttons.
class MenuBox_1_15 : public kit::Box<MenuBox_1_15> {
 public:
  struct Vars {};

  MenuBox_1_15();

  std::optional<Vars> allVars;
  rt::Child<LinkButton> mc1{this, "mc1"};  // the studio's games
  rt::Child<LinkButton> mc2{this, "mc2"};  // play
  rt::Child<LinkButton> mc3{this, "mc3"};  // options
  rt::Child<LinkButton> mc4{this, "mc4"};  // music switch

  void frame2();
  void prog();
};

}  // namespace shell
