/*
 * The follow-us page. frame2 gives each of the three network buttons its icon 31 + n and its
 * network page link, and turns buttons of networks already followed to frame 4. prog, each frame,
 * pays a due reward, returns home on back and, on a network tap, earns the reward and marks that
 * network followed.
 */
#include "shop/MenuBox_6copy9_95.h"

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/net/URLRequest.h"
#include "shell/MainTimeline.h"
#include "shop/SocialPages.h"

namespace shop {

using shell::PlayerRecord;
namespace key = shell::key;

MenuBox_6copy9_95::MenuBox_6copy9_95() {
  frameScript(2, &MenuBox_6copy9_95::frame2);
}

const rt::Child<shell::LinkButton>& MenuBox_6copy9_95::networkButton(double network) const {
  return network == 1 ? mc2 : network == 2 ? mc3 : mc4;
}

void MenuBox_6copy9_95::frame2() {
  auto main = shell::hub(*this);
  PlayerRecord record = main->record();
  kit::caption(title1, main->text(94), 6);
  kit::caption(title2, main->text(95), 5);
  mc1->vars().iconn = 7;
  for (double network = 1; network <= 3; ++network) {
    shell::LinkButton& button = *networkButton(network);
    button.vars().iconn = 31 + network;
    if (record.isSet(key::social_n(network))) button.gotoAndStop(4);
  }
  // Every network button gets its page link, whether followed or not; dalink 2 makes the button
  // open that address itself.
  for (double network = 1; network <= 3; ++network) {
    shell::LinkButton& button = *networkButton(network);
    button.vars().dalink = 2;
    button.url = rt::URLRequest(socialPageUrl(network));
  }
  coins->child<rt::TextField>("txx")->setText(rt::es::numberToString(kCoins));
  open();
}

void MenuBox_6copy9_95::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  payWhenDue(kCoins, *menu);
  if (kit::clicked(mc1)) menu->gotoAndStop(2);
  for (double network = 1; network <= 3; ++network) {
    if (!kit::clicked(networkButton(network))) continue;
    earn();
    // The followed flag is written at the tap, while the reward is only paid 150 frames later by
    // payWhenDue.
    main->record().set(key::social_n(network), 2);
  }
}

}  // namespace shop
