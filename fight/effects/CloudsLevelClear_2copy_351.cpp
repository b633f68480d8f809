/*
 * Frame 1 places the cloud and starts prog. Prog raises the cloud by its own speed times the
 * factor found three parents up, and sends it back to y 600 once it is above y -200.
 */
#include "fight/effects/CloudsLevelClear_2copy_351.h"

#include <cmath>

#include "fight/effects/CloudSpeedSource.h"
#include "runtime/random/Random.h"
#include "shell/MainTimeline.h"

namespace fight {

void CloudsLevelClear_2copy_351::frame1() {
  Vars& v = allVars.emplace();
  // With random 0.5 the speed is (1 + 1) x -2 = -4 a frame, upward.
  v.speedY = (rt::random() * 2 + 1) * -2;
  setX(rt::random() * 800);
  setY(rt::random() * 700 - 100);
  newLook();
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &CloudsLevelClear_2copy_351::prog);
}

void CloudsLevelClear_2copy_351::newLook() {
  setScaleX(rt::random() + 0.5);
  setScaleY(scaleX());
  setAlpha(rt::random());
}

double CloudsLevelClear_2copy_351::cloudSpeed() const {
  const rt::DisplayObject* ancestor = this;
  // The walk stops early at a missing parent and leaves null, so the cast below fails and the
  // factor is NaN.
  for (int up = 0; up < 3 && ancestor; ++up) ancestor = ancestor->parent();
  const auto* source = dynamic_cast<const CloudSpeedSource*>(ancestor);
  return source ? source->cloudSpeed() : rt::NaN;
}

void CloudsLevelClear_2copy_351::prog() {
  if (!onStage(&CloudsLevelClear_2copy_351::prog)) return;
  if (shell::hub(*this)->pausedd != 1) return;
  Vars& v = kit::vars(allVars, *this);
  double rise = cloudSpeed() * v.speedY;
  // A NaN factor makes rise NaN; returning here keeps it out of y, so the cloud stands.
  if (!std::isfinite(rise)) return;
  setY(y() + rise);
  if (y() < -200) {
    v.speedY = (rt::random() * 2 + 1) * -2;
    setX(rt::random() * 800);
    // On the wrap the speed, x and look are drawn again, but y is fixed at the bottom.
    setY(600);
    newLook();
  }
}

}  // namespace fight
