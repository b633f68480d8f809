/*
 * The existing-game box: frame 2 writes texts 9 to 12 at answer size 2; prog loads the record and
 * enters the sub menu, or goes to page 6.
 */
#include "shell/menus/MenuBox_1copy4_28.h"

namespace shell {

MenuBox_1copy4_28::MenuBox_1copy4_28() {
  frameScript(2, &MenuBox_1copy4_28::frame2);
}

void MenuBox_1copy4_28::frame2() {
  writeDialog(*hub(*this), 9, 10, 11, 12, 2);
  open();
}

void MenuBox_1copy4_28::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  if (kit::clicked(mc1)) {
    main->loadGo();
    main->gotoSubMenu();
  }
  if (kit::clicked(mc2)) menu->gotoAndStop(6);
}

}  // namespace shell
