/*
 * Frame 1 returns the splash to idle, and frame 2 shows it at a random tilt.
 */
#include "fight/effects/BloodMc_205.h"

#include "runtime/random/Random.h"

namespace fight {

BloodMc_205::BloodMc_205() {
  frameScript(1, &BloodMc_205::frame1);
  frameScript(2, &BloodMc_205::frame2);
}

void BloodMc_205::frame1() {
  setScaleX(1);
  setScaleY(1);
  setVisible(false);
  stop();
}

void BloodMc_205::frame2() {
  // With random 0.25 the tilt is 0.25 x 60 - 30 = -15 degrees.
  setRotation(rt::random() * 60 - 30);
  setVisible(true);
  stop();
}

}  // namespace fight
