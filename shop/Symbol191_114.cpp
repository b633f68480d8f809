/*
 * Frame scripts of the purchase confirmation, run in frame order as it plays; the item picture is
 * set while the clip is still hidden on frame 1, so it is already right when frame 2 shows it.
 */
#include "shop/Symbol191_114.h"

#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace shop {

Symbol191_114::Symbol191_114() {
  frameScript(1, &Symbol191_114::frame1);
  frameScript(2, &Symbol191_114::frame2);
  frameScript(10, &Symbol191_114::frame10);
  frameScript(62, &Symbol191_114::frame62);
}

void Symbol191_114::frame1() {
  setVisible(false);
  boxx->boxx->gotoAndStop(shell::hub(*this)->product);
}

void Symbol191_114::frame2() {
  shell::playEffect(*shell::hub(*this), 140);
  setVisible(true);
}

void Symbol191_114::frame10() {
  // The burst starts past the frame's resting frame 1, and PurchaseFrame_Mc wraps back there by
  // itself.
  boxx->gotoAndPlay(2);
}

void Symbol191_114::frame62() {
  // Page 16 is the item list, so this ends the scene without a tap.
  parentAs<rt::MovieClip>()->gotoAndStop(16);
}

}  // namespace shop
