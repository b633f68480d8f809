/*
 * Runs the difficulty box. Frame 2 raises lives to at least 5, captions the buttons, locks Hard
 * and Extreme until the previous difficulty is finished, then opens the box. prog returns to page
 * 2 on back, or stores the tapped difficulty and, through startGo, starts loading the gameplay in
 * that same frame.
 */
#include "shell/menus/MenuBox_6copy8_91.h"

#include <cmath>

#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace shell {

MenuBox_6copy8_91::MenuBox_6copy8_91() {
  frameScript(2, &MenuBox_6copy8_91::frame2);
}

void MenuBox_6copy8_91::frame2() {
  auto main = hub(*this);
  PlayerRecord record = main->record();
  if (record.number(key::lives) < 5) record.set(key::lives, 5);
  mc0->vars().iconn = 7;
  kit::caption(title1, main->text(90));
  kit::caption(mc1, main->text(91), 4);
  kit::caption(mc2, main->text(92), 4);
  kit::caption(mc3, main->text(93), 4);
  // Hard opens once Normal is finished, Extreme once Hard is; a locked button ignores taps.
  if (!record.isSet(key::dif_n(1))) {
    mc2->gotoAndStop(4);
    difbox2->setAlpha(0.4);
  }
  if (!record.isSet(key::dif_n(2))) {
    mc3->gotoAndStop(4);
    difbox3->setAlpha(0.4);
  }
  open();
  allVars->startGo = 1;
}

void MenuBox_6copy8_91::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  Vars& v = vars();
  if (kit::clicked(mc0)) menu->gotoAndStop(2);
  // dif runs 1, 2, 3 as doubles so it can be stored directly as the difficulty value. If several
  // buttons register in one frame, the last one set, the highest, wins.
  for (double dif = 1; dif <= 3; ++dif) {
    const auto& button = dif == 1 ? mc1 : dif == 2 ? mc2 : mc3;
    if (kit::clicked(button)) {
      main->record().set(key::dif, dif);
      v.startGo = 2;
    }
  }
  if (v.startGo == 2) {
    v.startGo = 1;
    rt::SoundMixer::stopAll();
    playEffect(*main, 112);
    main->gotoLoadingGameplay();
  }
}

}  // namespace shell
