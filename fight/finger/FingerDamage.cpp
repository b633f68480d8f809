// Step 6 of the finger section, in every running frame whatever the phase: the pending hit on the
// finger and its death.
#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/enemy/EnemyRules.h"
#include "fight/finger/FingerRules.h"
#include "runtime/random/Random.h"

namespace fight {

// A hit request (`hited`, the strongest of the frame) costs hited x fingerDegat of energy,
// vibrates, shakes, flashes the blood layer and restarts a blood splash on the finger. Energy at
// 0 or below is death (act 3) once, and never after a win (act 2); later hits still cost and show.
void FightHub::fingerDamage() {
  if (hited != 0) {
    vibrateTimer = hitVibration(hited);
    vibrateGo();
    energy -= hited * fingerDegat;
    raiseTo(shake, hited * 3);
    interr->blood->setAlpha(hitBloodAlpha(hited));
    Container_140& world = *cnt;
    Finger_Mc& finger = *world.finger;
    // The splash's own frame 1 resets its scale before this sets it.
    take(world.blood, blood_nb, [&](PoolItem& splash) {
      splash.setX(finger.x() + rt::round(rt::random() * 50 - 25));
      splash.setY(finger.y() + rt::round(rt::random() * 50 - 25) - 50);
      splash.setScaleX(hitSplashScale(hited));
      splash.setScaleY(hitSplashScale(hited));
    });
    hited = 0;
  }
  if (fingerDies(energy, act)) {
    act = 3;
    vibrateTimer = 1500;
    vibrateGo();
  }
}

}  // namespace fight
