#pragma once

#include "shell/menus/DialogBox.h"

namespace shell {

// The quit confirmation of the fight's pause panel: yes leaves for the sub menu, no returns to
// the panel's page 2.
class MenuBox_1copy3_276 : public DialogBox<MenuBox_1copy3_276> {
 public:
  MenuBox_1copy3_276();

  void frame2();
  void prog();
};

}  // namespace shell
