/*
 * Drives the wheel's prize clip through its frame scripts: frame 1 hides and halts it until the
 * wheel plays it from frame 2, which shows it with a sound, and frame 95 hands control back to the
 * wheel box.
 */
#include "shop/RouletteMc_2_104.h"

#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"
#include "shop/RouletteMc_1_96.h"

namespace shop {

RouletteMc_2_104::RouletteMc_2_104() {
  frameScript(1, &RouletteMc_2_104::frame1);
  frameScript(2, &RouletteMc_2_104::frame2);
  frameScript(95, &RouletteMc_2_104::frame95);
}

void RouletteMc_2_104::frame1() {
  setVisible(false);
  stop();
}

void RouletteMc_2_104::frame2() {
  setVisible(true);
  shell::playEffect(*shell::hub(*this), 140);
}

void RouletteMc_2_104::frame95() {
  auto box = parentAs<RouletteMc_1_96>();
  // With stade 5, the box's next prog resets stade to 0 and sends the menu to page 2.
  kit::vars(box->allVars, *box).stade = 5;
}

}  // namespace shop
