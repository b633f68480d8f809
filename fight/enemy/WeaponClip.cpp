/*
 * Makes each enemy weapon clip show the hub's `enemyWeapon` picture when it starts.
 */
#include "fight/enemy/WeaponClip.h"

#include "shell/MainTimeline.h"

namespace fight {

WeaponClip::WeaponClip() {
  frameScript(1, &WeaponClip::frame1);
}

void WeaponClip::frame1() {
  gotoAndStop(shell::hub(*this)->enemyWeapon);
  stop();
}

}  // namespace fight
