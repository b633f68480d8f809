/*
 * Frame 1 hides the spark and starts prog. Each running frame, step draws a new flight while
 * resett is 2, then counts down the hidden wait, then flies the spark until it reaches the top.
 */
#include "fight/effects/FireSparks_1_370.h"

#include <cmath>

#include "fight/objects/ObjectRules.h"
#include "kit/Random.h"
#include "runtime/random/Random.h"
#include "shell/MainTimeline.h"

namespace fight {

void FireSparks_1_370::frame1() {
  allVars.emplace();
  setVisible(false);
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &FireSparks_1_370::prog);
}

void FireSparks_1_370::prog() {
  if (!onStage(&FireSparks_1_370::prog)) return;
  if (shell::hub(*this)->pausedd != 1) return;
  step(kit::vars(allVars, *this));
}

void FireSparks_1_370::step(Vars& v) {
  if (v.resett == 2) {
    v.resett = 1;
    // Each speed lies from -5 up to 5 a frame; random 0.8 gives (16 - 10) x 0.5 = 3.
    v.speedX = (rt::random() * 20 - 10) * 0.5;
    v.speedY = (rt::random() * 20 - 10) * 0.5;
    v.timer = rt::random() * 80 + 1;
    setX(rt::random() * 80 - 40);
    setY(rt::random() * 80 - 40);
    boxx->gotoAndStop(kit::roll(3));
    setScaleX((rt::random() * 0.8 + 0.2) * 1.7);
    setScaleY(scaleX());
  }
  // The spark stays hidden until the timer runs out: a timer of 1.5 waits two steps, going to 0.5
  // and then to -0.5.
  if (v.timer > 0) {
    v.timer -= 1;
    return;
  }
  setVisible(true);
  setX(x() + v.speedX);
  // Once sideways motion is 0.2 or less, a jitter of -3 up to 3 keeps the spark flickering.
  if (std::abs(v.speedX) <= 0.2) setX(x() + rt::random() * 6 - 3);
  setY(y() + v.speedY);
  v.speedX *= 0.95;
  v.speedY = riseSpeed(v.speedY, 14);
  rt::MovieClip& holder = *parentAs<rt::MovieClip>();
  // The spark's y is summed with its parent's and grandparent's y to judge the top edge.
  if (y() + holder.y() + holder.parentAs<rt::MovieClip>()->y() <= 0) {
    setVisible(false);
    v.resett = 2;
  }
}

}  // namespace fight
