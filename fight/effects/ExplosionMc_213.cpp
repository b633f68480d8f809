/*
 * Frame 2, the take, starts a 750 ms vibration, plays a random explosion effect and shows the
 * clip.
 */
#include "fight/effects/ExplosionMc_213.h"

#include "kit/Random.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace fight {

ExplosionMc_213::ExplosionMc_213() {
  frameScript(2, &ExplosionMc_213::frame2);
}

void ExplosionMc_213::frame2() {
  auto main = shell::hub(*this);
  main->vibrateTimer = 750;
  main->vibrateGo();
  // When roll(2) gives 2, the effect played is 30 + 4 = 34.
  shell::playEffect(*main, 30 + 2 * kit::roll(2));
  setVisible(true);
  stop();
}

}  // namespace fight
