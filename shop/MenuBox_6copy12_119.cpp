/*
 * frame2 captions the trailer page and its 500-coin tag. prog, each frame, lets payWhenDue pay a
 * due reward, then handles back and Yes.
 */
#include "shop/MenuBox_6copy12_119.h"

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "shell/MainTimeline.h"

namespace shop {

MenuBox_6copy12_119::MenuBox_6copy12_119() {
  frameScript(2, &MenuBox_6copy12_119::frame2);
}

void MenuBox_6copy12_119::frame2() {
  auto main = shell::hub(*this);
  kit::caption(title1, main->text(126), 4);
  kit::caption(title2, main->text(127), 5);
  mc1->vars().iconn = 7;
  kit::caption(mc2, main->text(13), 3);
  coins->child<rt::TextField>("txx")->setText(rt::es::numberToString(kCoins));
  open();
}

void MenuBox_6copy12_119::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  payWhenDue(kCoins, *menu);
  if (kit::clicked(mc1)) menu->gotoAndStop(2);
  if (kit::clicked(mc2)) {
    // earn runs before the advertisement is requested, so the reward is due whether or not one
    // shows.
    earn();
    main->fromTheater = 2;
    main->mobileAdType = 2;
    main->adMobileGO();
  }
}

}  // namespace shop
