/*
 * Frame 2 gives back button mc0 icon 7 and opens the box; once it shows, a click on mc0 returns
 * the menu to frame 2.
 */
#include "shell/menus/EndPage_Back.h"

namespace shell {

EndPage_Back::EndPage_Back() {
  frameScript(2, &EndPage_Back::frame2);
}

void EndPage_Back::frame2() {
  mc0->vars().iconn = 7;
  open();
}

void EndPage_Back::prog() {
  if (!shown()) return;
  auto menu = this->menu();
  if (kit::clicked(mc0)) menu->gotoAndStop(2);
}

}  // namespace shell
