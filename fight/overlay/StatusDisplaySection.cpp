// Section 5 of the fight frame: the status display (every frame, frozen or not). It only shows:
// it writes no fight value but the speech bubble's target `bulleSx`, `bulleSy`.
#include <optional>

#include "fight/FightHub.h"
#include "fight/overlay/StatusDisplayRule.h"

namespace fight {

namespace {

// Sends a clip to a frame the rule computed; none (NaN) leaves it where it is.
void showFrame(rt::MovieClip& clip, std::optional<int> frame) {
  if (frame) clip.gotoAndStop(*frame);
}

// One energy bar (`energy_1` the enemy's, `energy_2` the finger's): its inner clip eases toward
// the energy's place and shows the energy's frame.
void showEnergyBar(rt::MovieClip& statusBar, std::string_view bar, double energy) {
  rt::MovieClip& fill = *statusBar.child<rt::MovieClip>(bar)->child<rt::MovieClip>("boxx");
  fill.setX(eased(fill.x(), energyBarTarget(energy), 0.1));
  showFrame(fill, energyBarFrame(energy));
}

}  // namespace

void FightHub::statusDisplaySection() {
  StatusOverlay_Mc& overlay = *interr;
  bool frozen = pausedd == 2;

  overlay.camicon->setVisible(!frozen && act == 0);

  rt::MovieClip& statusBar = *overlay.statusBar;
  statusBar.setVisible(!frozen && act == 1);
  showEnergyBar(statusBar, "energy_1", enemyEnergy);
  showEnergyBar(statusBar, "energy_2", energy);

  // The item gauge: riding on the finger's bar with its needle for no item or items 1 and 2,
  // else at the bar's end counting the item's time down.
  rt::MovieClip& gauge = *statusBar.child<rt::MovieClip>("wptimer");
  gauge.setVisible(wp != 0);
  rt::DisplayObject& needle = *gauge.child("pointe");
  if (wp <= 2) {
    needle.setVisible(true);
    gauge.setX(eased(gauge.x(), itemGaugeRideX(energy), 0.1));
    gauge.setY(118);
    gauge.gotoAndStop(100);
  } else {
    needle.setVisible(false);
    gauge.setX(755);
    gauge.setY(118);
    showFrame(gauge, itemGaugeFrame(wpTimer, wpTimerAtStart));
  }

  rt::MovieClip& blood = *overlay.blood;
  if (blood.alpha() > 0) blood.setAlpha(blood.alpha() - 0.1);

  // The speech bubble: parked at the centre while no message is set, else easing toward its
  // speaker (the finger's touch, or the enemy 45 units above its feet) and turning its tail to
  // the side it came from.
  BullOverCrovet_243& bubble = *overlay.bulle;
  bubble.show(!frozen && bulleMsg != 0);
  if (bulleMsg == 0) {
    bubble.setX(400);
    bubble.setY(240);
    return;
  }
  bubble.child<rt::MovieClip>("boxx")->gotoAndStop(bulleMsg);
  if (std::optional<rt::Point> target = bubbleTarget()) {
    bulleSx = target->x;
    bulleSy = target->y;
  }
  bubble.setX(eased(bubble.x(), bulleSx, kBubbleEase));
  bubble.setY(eased(bubble.y(), bulleSy, kBubbleEase));
  bubble.gotoAndStop(bubble.x() <= 400 ? 1 : 2);
}

std::optional<rt::Point> FightHub::bubbleTarget() const {
  if (bulleWho == 1) return rt::Point{lastPosiX, lastPosiY};
  if (bulleWho == 2) {
    Container_140& world = *cnt;
    Enemy_Mc& enemy = *world.enemy;
    return rt::Point{world.x() + enemy.x(), world.y() + enemy.y() - 45};
  }
  return std::nullopt;
}

// Last in the fight frame, once the sections have moved the speaker: the bubble, when shown, lays
// out its art (a hidden one costs nothing).
void FightHub::bubbleArt() {
  BullOverCrovet_243& bubble = *interr->bulle;
  if (bubble.visible()) bubble.follow(*this);
}

}  // namespace fight
