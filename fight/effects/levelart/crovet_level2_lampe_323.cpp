/*
 * Lamp frame scripts: rest, effect 96 on frame 2, shake and crash on frame 9, rest on frame 45.
 */
#include "fight/effects/levelart/crovet_level2_lampe_323.h"

#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace fight {

crovet_level2_lampe_323::crovet_level2_lampe_323() {
  frameScript(1, &rt::MovieClip::stop);
  frameScript(2, &crovet_level2_lampe_323::frame2);
  frameScript(9, &crovet_level2_lampe_323::frame9);
  frameScript(45, &rt::MovieClip::stop);
}

void crovet_level2_lampe_323::frame2() {
  shell::playEffect(*shell::hub(*this), 96);
}

void crovet_level2_lampe_323::frame9() {
  auto main = shell::hub(*this);
  // shake is set before effect 10 is played, both in the same frame.
  main->shake = 50;
  shell::playEffect(*main, 10);
}

}  // namespace fight
