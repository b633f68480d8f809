#include "shell/menus/MenuBox_6copy6_87.h"

#include "runtime/events/MouseEvent.h"
#include "runtime/net/Navigate.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Box.h"

namespace shell {

MenuBox_6copy6_87::MenuBox_6copy6_87() {
  bindChild("title1", title1);
  bindChild("title2", title2);
  bindChild("title3", title3);
  bindChild("mc0", mc0);
  bindChild("bt1", bt1);
  bindChild("bt2", bt2);
  addFrameScript(0, &MenuBox_6copy6_87::frame1);
  addFrameScript(1, &MenuBox_6copy6_87::frame2);
}

void MenuBox_6copy6_87::frame1() {
  box::hide(*this);
}

void MenuBox_6copy6_87::frame2() {
  const GameSettings& settings = gameSettings();
  box::caption(need(title1, *this, "title1").vars(), settings.otherGame1Title, 4);
  box::caption(need(title2, *this, "title2").vars(), settings.otherGame2Title, 4);
  box::caption(need(title3, *this, "title3").vars(), hub(*this)->text(128), 12);
  stop();
  need(mc0, *this, "mc0").vars().iconn = 7;
  allVars.emplace();
  url1 = rt::URLRequest(settings.otherGame1Url);
  need(bt1, *this, "bt1")
      .addEventListener(rt::MouseEvent::CLICK, this, &MenuBox_6copy6_87::clicked1);
  url2 = rt::URLRequest(settings.otherGame2Url);
  need(bt2, *this, "bt2")
      .addEventListener(rt::MouseEvent::CLICK, this, &MenuBox_6copy6_87::clicked2);
  box::open(*this);
}

void MenuBox_6copy6_87::prog() {
  if (!box::shown(*this)) return;
  auto menu = box::menuOf(*this);
  if (box::clicked(mc0, *this, "mc0")) menu->gotoAndStop(2);
}

void MenuBox_6copy6_87::clicked1(rt::Event&) {
  rt::navigateToURL(url1, "_blank");
}

void MenuBox_6copy6_87::clicked2(rt::Event&) {
  rt::navigateToURL(url2, "_blank");
}

}  // namespace shell
