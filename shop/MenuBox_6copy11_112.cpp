/*
 * The item shop page. frame2 captions it from the hub's product n: name text 40 + n, description
 * text 110 + n, price costWp(n) and picture frame n. prog, each frame, handles back and Buy, and
 * leaves the purchase itself to buyItem.
 */
#include "shop/MenuBox_6copy11_112.h"

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"
#include "shop/Items.h"

namespace shop {

MenuBox_6copy11_112::MenuBox_6copy11_112() {
  frameScript(2, &MenuBox_6copy11_112::frame2);
}

void MenuBox_6copy11_112::frame2() {
  auto main = shell::hub(*this);
  double product = main->product;
  kit::caption(title1, main->text(40 + product), 4);
  kit::caption(title2, main->text(110 + product), 5);
  mc1->vars().iconn = 7;
  kit::caption(mc2, main->text(88), 3);
  coins->child<rt::TextField>("txx")->setText(rt::es::numberToString(main->costWp(product)));
  // The inner picture clip's frame is the item number, so product 3 stops it at frame 3.
  boxx->child<rt::MovieClip>("boxx")->gotoAndStop(product);
  setVisible(true);
  open();
}

void MenuBox_6copy11_112::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  if (kit::clicked(mc1)) menu->gotoAndStop(16);
  if (kit::clicked(mc2)) {
    shell::PlayerRecord record = main->record();
    double product = main->product;
    // The price is asked for again at the tap. A false answer means the record was left unchanged,
    // so only the refusal effect and the coin counter's bump follow.
    if (buyItem(record, product, main->costWp(product))) {
      menu->gotoAndStop(18);
    } else {
      shell::playEffect(*main, 116);
      main->submenuu->coins->coins->gotoAndPlay(2);
    }
  }
}

}  // namespace shop
