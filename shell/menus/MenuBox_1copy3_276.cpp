/*
 * The quit confirmation: frame 2 writes texts 63, 64, 13 and 14 and opens; prog sends yes to the
 * sub menu and no to page 2.
 */
#include "shell/menus/MenuBox_1copy3_276.h"

namespace shell {

MenuBox_1copy3_276::MenuBox_1copy3_276() {
  frameScript(2, &MenuBox_1copy3_276::frame2);
}

void MenuBox_1copy3_276::frame2() {
  writeDialog(*hub(*this), 63, 64, 13, 14, 3);
  open();
}

void MenuBox_1copy3_276::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  if (kit::clicked(mc1)) main->gotoSubMenu();
  if (kit::clicked(mc2)) menu->gotoAndStop(2);
}

}  // namespace shell
