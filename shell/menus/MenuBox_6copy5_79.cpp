/*
 * "Level completed": frame 2 captions text 70 and gives the button icon 2. While the box is shown,
 * prog sets checkUp to 2 in the main timeline's adVars and moves the sub menu to page 9.
 */
#include "shell/menus/MenuBox_6copy5_79.h"

#include "shell/MainTimeline.h"

namespace shell {

MenuBox_6copy5_79::MenuBox_6copy5_79() {
  frameScript(2, &MenuBox_6copy5_79::frame2);
}

void MenuBox_6copy5_79::frame2() {
  kit::caption(title1, hub(*this)->text(70), 4);
  mc1->vars().iconn = 2;
  open();
}

void MenuBox_6copy5_79::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  if (kit::clicked(mc1)) {
    main->adVars().set("checkUp", 2);
    menu->gotoAndStop(9);
  }
}

}  // namespace shell
