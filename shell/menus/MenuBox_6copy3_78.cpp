#include "shell/menus/MenuBox_6copy3_78.h"

#include "kit/Countdown.h"
#include "shell/MainTimeline.h"

namespace shell {

MenuBox_6copy3_78::MenuBox_6copy3_78() {
  frameScript(2, &MenuBox_6copy3_78::frame2);
}

void MenuBox_6copy3_78::frame2() {
  kit::caption(title1, hub(*this)->text(66));
  open();
  allVars->timer = 150;
}

// The loss itself was taken up by the sub menu's entry (fromWin back to 1): only the life is
// taken here.
void MenuBox_6copy3_78::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  if (!kit::countdown(vars().timer)) return;
  PlayerRecord record = main->record();
  record.set(key::lives, record.number(key::lives) - 1);
  menu->gotoAndStop(9);
}

}  // namespace shell
