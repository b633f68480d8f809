/*
 * The main box on kit::Box: frame 2 sets the icons of the four buttons and the games link's URL,
 * then opens the box. While the box is shown, prog keeps the music icon in step with noMuz, starts
 * a new game or moves to page 5 when a record exists, goes to options on page 3, or toggles noMuz.
 */
#include "shell/menus/MenuBox_1_15.h"

#include "runtime/storage/SharedObject.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"

namespace shell {

MenuBox_1_15::MenuBox_1_15() {
  frameScript(2, &MenuBox_1_15::frame2);
}

void MenuBox_1_15::frame2() {
  LinkButton& games = *mc1;
  games.vars().iconn = 37;
  games.vars().dalink = 2;
  games.url = rt::URLRequest(gameSettings().storeGamesUrl);
  mc2->vars().iconn = 2;
  mc3->vars().iconn = 1;
  open();
}

void MenuBox_1_15::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  mc4->vars().iconn = main->noMuz == 2 ? 6 : 5;
  kit::clicked(mc1);  // the button opened its link itself
  if (kit::clicked(mc2)) {
    const rt::Value& saved = main->store().data()->get(stored::userVars);
    if (saved.isUndefined() || saved.isNull()) {
      main->fromNewGame = 2;
      main->saveGo();
      main->gotoSubMenu();
    } else {
      menu->gotoAndStop(5);
    }
  }
  if (kit::clicked(mc3)) menu->gotoAndStop(3);
  if (kit::clicked(mc4)) main->noMuz = main->noMuz == 2 ? 1 : 2;
}

}  // namespace shell
