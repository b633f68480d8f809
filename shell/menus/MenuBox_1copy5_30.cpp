/*
 * The overwrite box: frame 2 writes texts 15, 16, 13 and 14. On yes, prog sets fromNewGame to 2,
 * saves and enters the sub menu; on no, it returns to page 5.
 */
#include "shell/menus/MenuBox_1copy5_30.h"

namespace shell {

MenuBox_1copy5_30::MenuBox_1copy5_30() {
  frameScript(2, &MenuBox_1copy5_30::frame2);
}

void MenuBox_1copy5_30::frame2() {
  writeDialog(*hub(*this), 15, 16, 13, 14, 3);
  open();
}

void MenuBox_1copy5_30::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  if (kit::clicked(mc1)) {
    main->fromNewGame = 2;
    main->saveGo();
    main->gotoSubMenu();
  }
  if (kit::clicked(mc2)) menu->gotoAndStop(5);
}

}  // namespace shell
