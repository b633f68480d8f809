#pragma once

#include "shell/menus/DialogBox.h"

namespace shell {

// The overwrite box of the main menu (page 6): a new game replaces the stored record once
// confirmed; the other answer goes back to the existing-game box (page 5).
class MenuBox_1copy5_30 : public DialogBox<MenuBox_1copy5_30> {
 public:
  MenuBox_1copy5_30();

  void frame2();
  void prog();
};

}  // namespace shell
