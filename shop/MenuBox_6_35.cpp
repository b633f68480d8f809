#include "shop/MenuBox_6_35.h"

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/net/URLRequest.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"
#include "shop/SocialPages.h"

namespace shop {

using shell::PlayerRecord;
namespace key = shell::key;

MenuBox_6_35::MenuBox_6_35() {
  frameScript(2, &MenuBox_6_35::frame2);
}

const rt::Child<shell::LinkButton>& MenuBox_6_35::socialButton(double network) const {
  return network == 1 ? mc21 : network == 2 ? mc22 : mc23;
}

double MenuBox_6_35::ownedCostume(const shell::MainTimeline& hub, const PlayerRecord& record) {
  if (record.isSet(key::costume_n(hub.costume))) return hub.costume;
  double saved = record.number(key::costume);
  if (record.isSet(key::costume_n(saved))) return saved;
  return 1;
}

double MenuBox_6_35::browsed(double costume, double step) {
  double next = costume + step;
  if (next < kFirstCostume) next = kLastCostume;
  if (next > kLastCostume) next = kFirstCostume;
  return next;
}

void MenuBox_6_35::checkCostume() {
  shell::hub(*this)->costume = vars().costume;
}

void MenuBox_6_35::frame2() {
  auto main = shell::hub(*this);
  PlayerRecord record = main->record();
  const double icons[] = {41, 44, 38, 1, 45, 2};
  for (std::size_t i = 0; i < mc.size(); ++i) mc[i]->vars().iconn = icons[i];
  mc11->vars().iconn = 7;
  mc12->vars().iconn = 8;
  for (double network = 1; network <= 3; ++network)
    socialButton(network)->vars().iconn = 31 + network;
  // The trailer box is not offered here: its button ignores taps.
  mc[4]->gotoAndStop(4);
  // A network already followed: its button opens the network's page itself.
  for (double network = 1; network <= 3; ++network) {
    if (!record.isSet(key::social_n(network))) continue;
    shell::LinkButton& button = *socialButton(network);
    button.vars().dalink = 2;
    button.url = rt::URLRequest(socialPageUrl(network));
  }
  socialBox->setVisible(false);
  bool noneFollowed = true;
  for (double network = 1; network <= 3; ++network)
    noneFollowed = noneFollowed && record.get(key::social_n(network)).looseEquals(1);
  if (record.number(key::lvl) >= 3 && noneFollowed) socialBox->setVisible(true);
  kit::caption(fbBox->child<shell::LabelClip>("title1")->vars(), main->text(102), 10);
  open();
  allVars->costume = ownedCostume(*main, record);
  coins->setVisible(false);
}

void MenuBox_6_35::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  PlayerRecord record = main->record();
  coins->child<rt::TextField>("txx")->setText(
      rt::es::numberToString(main->costCostume(main->costume)));
  showCostume(*main, record);
  if (kit::clicked(mc11)) browse(*main, -1);
  if (kit::clicked(mc12)) browse(*main, +1);
  perso->setX(perso->x() + (250 - perso->x()) * 0.2);
  kit::caption(title1, main->text(30 + main->costume));
  title1->vars().upperCase = 2;

  const double pages[] = {16, 5, 11, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    if (!kit::clicked(mc[i])) continue;
    checkCostume();
    menu->gotoAndStop(pages[i]);
  }
  if (kit::clicked(mc[4])) menu->gotoAndStop(20);
  if (kit::clicked(mc[5])) play(*main, *menu);
  // A network not followed yet leads to the follow-us box (keeping the costume on show).
  for (double network = 1; network <= 3; ++network) {
    if (!record.get(key::social_n(network)).looseEquals(1)) continue;
    if (kit::clicked(socialButton(network))) menu->gotoAndStop(14);
  }
}

void MenuBox_6_35::showCostume(shell::MainTimeline& hub, PlayerRecord& record) {
  double costume = hub.costume;
  if (record.isSet(key::costume_n(costume))) {
    vars().costume = costume;
    fbBox->setVisible(false);
    coins->setVisible(false);
    bt_buy->setVisible(false);
    return;
  }
  if (costume == 2) {
    // Free once the first network is followed; owned from the next frame.
    if (record.isSet(key::social_n(1))) {
      record.set(key::costume_n(2), 2);
      wearNew(hub);
    }
    fbBox->setVisible(true);
    coins->setVisible(false);
    bt_buy->setVisible(false);
    kit::caption(bt_buy, hub.text(88), 3);
    return;
  }
  fbBox->setVisible(false);
  coins->setVisible(true);
  bt_buy->setVisible(true);
  kit::caption(bt_buy, hub.text(88), 3);
  if (kit::clicked(bt_buy)) buy(hub, record, costume);
}

// Coins at least the price (equal is enough) buy the costume; it is worn from the next frame.
// Too few: nothing changes but effect 116 and a bump of the coin counter.
void MenuBox_6_35::buy(shell::MainTimeline& hub, PlayerRecord& record, double costume) {
  double price = hub.costCostume(costume);
  double held = record.number(key::coins);
  if (held >= price) {
    record.set(key::coins, held - price);
    record.set(key::costume_n(costume), 2);
    wearNew(hub);
  } else {
    shell::playEffect(hub, 116);
    hub.submenuu->coins->coins->gotoAndPlay(2);
  }
}

void MenuBox_6_35::browse(shell::MainTimeline& hub, double step) {
  double old = hub.costume;
  shell::playEffect(hub, 252 + 2 * old);
  hub.costume = browsed(old, step);
  // The preview places its body and head again: they take the new costume.
  perso->gotoAndPlay(2);
  perso->setX(perso->x() + 200 * step);
  shell::playEffect(hub, 232 + 2 * hub.costume);
}

// Saves the worn costume with the record, then starts the next fight: the difficulty choice
// on level 1, else the loading place.
void MenuBox_6_35::play(shell::MainTimeline& hub, rt::MovieClip& menu) {
  checkCostume();
  PlayerRecord record = hub.record();
  record.set(key::costume, hub.costume);
  hub.saveGo();
  hub.lvl = record.number(key::lvl);
  if (hub.lvl == 1) {
    menu.gotoAndStop(13);
    return;
  }
  rt::SoundMixer::stopAll();
  shell::playEffect(hub, 112);
  hub.gotoLoadingGameplay();
}

void MenuBox_6_35::wearNew(shell::MainTimeline& hub) {
  shell::playEffect(hub, 86);
  perso->setX(perso->x() + 50);
}

}  // namespace shop
