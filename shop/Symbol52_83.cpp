/*
 * Runs the results box after a fight. Frame 2 takes the hub's energy and shots given (capped at
 * 100), derives the coins earned, and drops the box in from 1000 above. Each frame, prog eases the
 * box back and counts the shown energy, shots and coins up one after another through stades 1..5.
 * Each count is followed by a wait on the shared timer. At the end, prog adds the counted coins to
 * the record and sends the menu on. Stade and timer live in Vars and are driven through
 * kit::Stades.
 */
#include "shop/Symbol52_83.h"

#include <cmath>

#include "kit/Countdown.h"
#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace shop {

using shell::PlayerRecord;
namespace key = shell::key;

namespace {

// The scale eased halfway to `target`, the height following the width.
void easeScale(rt::DisplayObject& clip, double target) {
  // At scale 1.0 with target 2.8 the width becomes 1.9, then 2.35, closing half the gap each
  // frame.
  clip.setScaleX(clip.scaleX() + (target - clip.scaleX()) * 0.5);
  clip.setScaleY(clip.scaleX());
}

}  // namespace

Symbol52_83::Symbol52_83() {
  frameScript(2, &Symbol52_83::frame2);
}

double Symbol52_83::shotsCounted(double shotsGiven) {
  return 100 < shotsGiven ? 100 : shotsGiven;
}

// Energy and shots each earn up to half of coinsMax; with coinsMax 200, energy 80 and shots 50
// give 80 + 50 = 130.
double Symbol52_83::coinsEarned(double energy, double shots, double coinsMax) {
  double half = coinsMax * 0.5;
  double forEnergy = energy * half / 100;
  double forShots = shots * half / 100;
  return rt::round(forEnergy + forShots);
}

void Symbol52_83::frame2() {
  auto main = shell::hub(*this);
  kit::caption(title1, main->text(72));
  kit::caption(title2, main->text(73), 8);
  kit::caption(title4, main->text(74), 8);
  open();
  Vars& v = *allVars;
  v.energy = main->energy;
  v.shots = shotsCounted(main->shotsGiven);
  v.coins = coinsEarned(v.energy, v.shots, v.coinsMax);
  v.sx = x();
  v.sy = y();
  // sx and sy keep the placed position, and prog closes 35 % of the gap to it each frame.
  setY(y() - 1000);
  setVisible(true);
}

void Symbol52_83::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  Vars& v = vars();
  setX(x() + (v.sx - x()) * 0.35);
  setY(y() + (v.sy - y()) * 0.35);
  easeScale(*title3, 2.8);
  easeScale(*title5, 2.8);
  easeScale(*coins, 1.6);
  kit::caption(title3, rt::es::numberToString(rt::round(v.energyb)));
  kit::caption(title5, rt::es::numberToString(rt::round(v.shotsb)));
  coins->child<rt::TextField>("txx")->setText(rt::es::numberToString(rt::round(v.coinsb)));

  kit::Stades script{v.stade, v.timer};
  if (script.at(1) && script.countdown()) script.go(2, v.timer_st);
  if (script.at(2) && countUp(*main, v.energyb, v.energy, v.adpts, 106, *title3))
    script.go(3, v.timer_st);
  if (script.at(3) && countUp(*main, v.shotsb, v.shots, v.adpts, 108, *title5))
    script.go(4, v.timer_st);
  // Coins count at 2.5 times the points step and then wait 1.4 times as long.
  if (script.at(4) && countUp(*main, v.coinsb, v.coins, v.adpts * 2.5, 110, *coins))
    script.go(5, v.timer_st * 1.4);
  if (script.at(5)) {
    // The last 16 frames slide the box down off the screen.
    if (v.timer <= 15) v.sy = 2000;
    if (script.countdown()) pay(*main, *menu);
  }
}

bool Symbol52_83::countUp(shell::MainTimeline& hub, double& shown, double target, double step,
                          double effect, rt::DisplayObject& pop) {
  Vars& v = vars();
  // Once shown reaches target it is clamped to it, and the shared timer then holds back the next
  // stade until it runs out; a NaN on either side also ends the count.
  if (!(shown < target)) {
    shown = target;
    return kit::countdown(v.timer);
  }
  shown += step;
  // The sound, jiggle and pop fire once every timerScale_st + 1 frames, while the count itself
  // grows every frame.
  if (v.timerScale > 0) {
    v.timerScale -= 1;
    return false;
  }
  shell::playEffect(hub, effect);
  // The jiggle: -1 to 1 in steps of 0.2 on each axis.
  setX(x() + rt::round(rt::random() * 10 - 5) * 0.2);
  setY(y() + rt::round(rt::random() * 10 - 5) * 0.2);
  // prog's easeScale pulls the scale back halfway towards its target on each following frame.
  pop.setScaleX(pop.scaleX() * 1.2);
  pop.setScaleY(pop.scaleY() * 1.2);
  v.timerScale = v.timerScale_st;
  return false;
}

void Symbol52_83::pay(shell::MainTimeline& hub, rt::MovieClip& menu) {
  PlayerRecord record = hub.record();
  // coinsb is the counted value, which countUp has clamped to coins.
  record.set(key::coins, record.number(key::coins) + vars().coinsb);
  // Level 1 in the record sends the menu to page 11, and any other level to page 2.
  menu.gotoAndStop(record.number(key::lvl) == 1 ? 11 : 2);
}

}  // namespace shop
