/*
 * Runs the sub menu's coin counter. Frame 2 seeds the shown value from the record and hooks prog
 * to every frame. prog writes the rounded value into the coin's txx field, eases it towards the
 * record's balance with a tick and a bump, and slides the counter in or out by the parent's
 * current page. canChg carries the last frame's state, so counting starts one frame after the
 * counter returns and stops one frame after it leaves.
 */
#include "shop/Symbol2_60.h"

#include <cmath>

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace shop {

Symbol2_60::Symbol2_60() {
  frameScript(1, &Symbol2_60::frame1);
  frameScript(2, &Symbol2_60::frame2);
}

void Symbol2_60::frame1() {
  setVisible(false);
}

void Symbol2_60::frame2() {
  allVars.emplace();
  allVars->coins = shell::hub(*this)->record().number(shell::key::coins);
  // prog then closes 20 % of the gap to y 0, or to -200 on hiding pages, each frame.
  setY(y() - 500);
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &Symbol2_60::prog);
}

bool Symbol2_60::hidesOn(double page) {
  for (double hiding : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 18})
    if (page == hiding) return true;
  return false;
}

bool Symbol2_60::countStep(double& display, double target) {
  if (std::isnan(target)) return false;
  // Display 100 with target 300 lies outside 295..305, so it gains 10 to 110; at 298 it snaps to
  // 300.
  if (std::isnan(display) || (target - 5 <= display && display <= target + 5)) {
    display = target;
    return false;
  }
  display += (target - display) * 0.05;
  return true;
}

void Symbol2_60::prog() {
  if (!onStage(&Symbol2_60::prog)) return;
  auto main = shell::hub(*this);
  Vars& v = kit::vars(allVars, *this);
  setVisible(true);
  Symbol53_61& coin = *coins;
  coin.boxx->child<rt::TextField>("txx")->setText(rt::es::numberToString(rt::round(v.coins)));

  if (v.canChg == 2) {
    if (countStep(v.coins, main->record().number(shell::key::coins))) {
      // timerSnd starts at 0, so the first counting frame ticks; after that it ticks every fourth
      // counting frame (3, 2, 1, 0, tick).
      if (v.timerSnd > 0) {
        v.timerSnd -= 1;
      } else {
        v.timerSnd = 3;
        shell::playEffect(*main, 110);
      }
      // It bumps only when the coin is resting on frame 1 or past frame 4, so a bump still running
      // in frames 2..4 is not restarted.
      if (coin.currentFrame() == 1 || coin.currentFrame() > 4) coin.gotoAndPlay(2);
    }
  }

  double page = parentAs<rt::MovieClip>()->currentFrame();
  if (hidesOn(page)) {
    setY(y() + (-200 - y()) * 0.2);
    v.canChg = 1;
  } else {
    setY(y() + (0 - y()) * 0.2);
    v.canChg = 2;
  }
}

}  // namespace shop
