/*
 * Frame 1 draws the cloud's speed, x and look, then starts prog. Prog drifts the cloud left each
 * running frame and wraps it back in at the right.
 */
#include "fight/effects/CloudsLevelClear_2_333.h"

#include "shell/MainTimeline.h"

namespace fight {

void CloudsLevelClear_2_333::frame1() {
  Vars& v = allVars.emplace();
  newSpeed(v);
  // The cloud spreads over 0 up to 800 wide; the random draws go speed, then x, then look.
  setX(rt::random() * 800);
  newLook();
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &CloudsLevelClear_2_333::prog);
}

void CloudsLevelClear_2_333::newLook() {
  setY(rt::random() * 700 - 100);
  setScaleX(rt::random() + 0.5);
  setScaleY(scaleX() / 3);
  setAlpha(rt::random());
}

void CloudsLevelClear_2_333::prog() {
  if (!onStage(&CloudsLevelClear_2_333::prog)) return;
  if (shell::hub(*this)->pausedd != 1) return;
  Vars& v = kit::vars(allVars, *this);
  // speedX lies from -100 to -160: with random 0.5 it is (15 + 50) x -2 = -130.
  setX(x() + v.speedX);
  if (x() < -200) {
    newSpeed(v);
    setX(1000);
    newLook();
  }
}

}  // namespace fight
