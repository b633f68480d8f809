#pragma once

#include "shell/menus/DialogBox.h"

namespace shell {

// The existing-game box of the main menu (page 5): "Continue" takes the stored record to the
// sub menu, "New game" asks to overwrite it (page 6).
class MenuBox_1copy4_28 : public DialogBox<MenuBox_1copy4_28> {
 public:
  MenuBox_1copy4_28();

  void frame2();
  void prog();
};

}  // namespace shell
