/*
 * The level box: frame 2 writes the level as text 67 with lvl out of 7, the game's title in three
 * parts laid out in reading order, the lives from the player record and the levels left. It also
 * sets up the walkthrough link and starts the blink at stage 1 with a 25-frame period. While the
 * box is shown, prog recentres the title, blinks the lives or levels-left number and picture, and
 * on play moves the sub menu on.
 */
#include "shell/menus/MenuBox_6copy4_80.h"

#include <algorithm>
#include <string>

#include "kit/Countdown.h"
#include "kit/ReadingOrder.h"
#include "runtime/es/Text.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"

namespace shell {

MenuBox_6copy4_80::MenuBox_6copy4_80() {
  frameScript(2, &MenuBox_6copy4_80::frame2);
}

void MenuBox_6copy4_80::frame2() {
  auto main = hub(*this);
  // With lvl 3 this is text 67, a space and "3/7"; title6 then shows 7 - 3 = 4.
  std::string level = main->text(67) + " " + rt::es::numberToString(main->lvl) + "/7";
  kit::caption(title1, level, 7);
  kit::caption(title2, main->text(68));
  kit::caption(title3, kTitleJoin, 7);
  kit::caption(title4, main->text(69));
  // The three parts are placed in reading order, which reverses for a right-to-left language.
  kit::readInOrder({title2.get(), title3.get(), title4.get()},
                   TextTable::rightToLeft(main->langue));
  kit::caption(title5, main->record().get(key::lives).toString(), 7);
  kit::caption(title6, rt::es::numberToString(7 - main->lvl), 7);
  LinkButton& walkthrough = *mc1;
  kit::caption(walkthrough.vars(), main->text(71), 4);
  walkthrough.vars().dalink = 2;
  walkthrough.url = rt::URLRequest(gameSettings().walkthroughUrl);
  mc2->vars().iconn = 2;
  open();
  allVars->blinkStade = 1;
  allVars->blinkTimer_st = 25;
  allVars->blinkTimer = 25;
}

void MenuBox_6copy4_80::centreTitle(double langue) {
  if (!title2 || !title4) return;
  rt::Matrix scale = title2->concatenatedMatrix();
  TitleMeasure measure{title2->shownCaption(), title4->shownCaption(), langue, scale.a, scale.d};
  // Nothing has changed since the last measure, so the widths and the shift still hold.
  if (measure == titleMeasured_) return;
  titleMeasured_ = std::move(measure);
  // Halves 120 and 80 wide give a shift of 20, or -20 in a right-to-left language.
  double shift = (title2->captionWidth() - title4->captionWidth()) / 2;
  if (TextTable::rightToLeft(langue)) shift = -shift;
  if (shift == titleShift_) return;
  for (LabelClip* part : {title2.get(), title3.get(), title4.get()})
    if (part) part->setX(part->x() + shift - titleShift_);
  titleShift_ = shift;
}

void MenuBox_6copy4_80::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  centreTitle(main->langue);
  auto menu = this->menu();
  Vars& v = vars();
  // With a 25-frame period the stage goes 1, 2, 1 and so on, hiding then showing the chosen number
  // and picture.
  if (kit::countdown(v.blinkTimer)) {
    v.blinkTimer = v.blinkTimer_st;
    v.blinkStade += 1;
    if (v.blinkStade > 2) v.blinkStade = 1;
  }
  // After a win the levels left blink, otherwise the lives.
  bool won = main->fromWin == 2;
  // The static_cast gives both branches of the conditional the same type, rt::MovieClip&.
  rt::MovieClip& number = won ? static_cast<rt::MovieClip&>(*title6) : *title5;
  rt::MovieClip& picture = won ? *plaster2 : *plaster1;
  if (v.blinkStade == 1) {
    number.setVisible(false);
    picture.setVisible(false);
  }
  if (v.blinkStade == 2) {
    number.setVisible(true);
    picture.setVisible(true);
  }
  kit::clicked(mc1);  // the button opened its link itself
  if (kit::clicked(mc2)) {
    PlayerRecord record = main->record();
    if (main->fromWin == 2) {
      // fromWin goes back to 1 before the results page, so the next visit blinks the lives again.
      main->fromWin = 1;
      // Never past the closing sequence, so the record stays one the game reads back.
      record.set(key::lvl, std::min(record.number(key::lvl) + 1, key::kLastLevel));
      menu->gotoAndStop(10);
    } else if (record.number(key::lives) <= 0) {
      record.set(key::lvl, 1);
      menu->gotoAndStop(12);
    } else {
      menu->gotoAndStop(2);
    }
  }
}

}  // namespace shell
