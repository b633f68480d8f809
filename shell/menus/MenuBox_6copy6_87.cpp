/*
 * The other-games box: frame 2 captions two titles from the game settings and text 128, stops the
 * clip, sets the back icon 7 and creates allVars. It then stores two URLs and adds click listeners
 * on bt1 and bt2, which open them in a new window. prog only polls the back button, which returns
 * the menu to page 2.
 */
#include "shell/menus/MenuBox_6copy6_87.h"

#include "runtime/events/MouseEvent.h"
#include "runtime/net/Navigate.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"

namespace shell {

MenuBox_6copy6_87::MenuBox_6copy6_87() {
  frameScript(2, &MenuBox_6copy6_87::frame2);
}

void MenuBox_6copy6_87::frame2() {
  const GameSettings& settings = gameSettings();
  kit::caption(title1, settings.otherGame1Title, 4);
  kit::caption(title2, settings.otherGame2Title, 4);
  kit::caption(title3, hub(*this)->text(128), 12);
  stop();
  mc0->vars().iconn = 7;
  allVars.emplace();
  url1 = rt::URLRequest(settings.otherGame1Url);
  // The handler reads url1 when the click arrives, and url1 is assigned just before the listener
  // is added.
  bt1->addEventListener(rt::MouseEvent::CLICK, this, &MenuBox_6copy6_87::clicked1);
  url2 = rt::URLRequest(settings.otherGame2Url);
  bt2->addEventListener(rt::MouseEvent::CLICK, this, &MenuBox_6copy6_87::clicked2);
  open();
}

void MenuBox_6copy6_87::prog() {
  if (!shown()) return;
  auto menu = this->menu();
  if (kit::clicked(mc0)) menu->gotoAndStop(2);
}

void MenuBox_6copy6_87::clicked1(rt::Event&) {
  // "_blank" asks navigateToURL for a new browser window; no sound is played here.
  rt::navigateToURL(url1, "_blank");
}

void MenuBox_6copy6_87::clicked2(rt::Event&) {
  rt::navigateToURL(url2, "_blank");
}

}  // namespace shell
