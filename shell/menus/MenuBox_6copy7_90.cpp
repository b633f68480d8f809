/*
 * Captions the box with text 87 and opens it on frame 2 with its timer at 150. Each shown frame,
 * prog sends the menu to page 2 once kit::countdown reports the timer done.
 */
#include "shell/menus/MenuBox_6copy7_90.h"

#include "kit/Countdown.h"
#include "shell/MainTimeline.h"

namespace shell {

MenuBox_6copy7_90::MenuBox_6copy7_90() {
  frameScript(2, &MenuBox_6copy7_90::frame2);
}

void MenuBox_6copy7_90::frame2() {
  kit::caption(title1, hub(*this)->text(87), 4);
  open();
  allVars->timer = 150;
}

void MenuBox_6copy7_90::prog() {
  if (!shown()) return;
  auto menu = this->menu();
  if (kit::countdown(vars().timer)) menu->gotoAndStop(2);
}

}  // namespace shell
