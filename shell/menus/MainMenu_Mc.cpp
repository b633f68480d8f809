#include "shell/menus/MainMenu_Mc.h"

#include "kit/Caption.h"
#include "shell/MainTimeline.h"

namespace shell {

void MainMenu_Mc::frame1() {
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &MainMenu_Mc::prog);
}

void MainMenu_Mc::prog() {
  if (!onStage(&MainMenu_Mc::prog)) return;
  // The title stands over the main box only; the other pages' boxes cover its place.
  if (!title1 || !title2) return;
  auto main = hub(*this);
  kit::caption(title1, main->text(68), 4);
  kit::caption(title2, main->text(69), 7);
}

}  // namespace shell
