// Section 9 of the fight frame: the world's objects (running frames only).
#include "fight/FightHub.h"
#include "fight/enemy/Projectiles.h"
#include "fight/objects/ObjectRules.h"
#include "fight/objects/ObjectSteps.h"

namespace fight {

// Three debris pieces at most are placed a frame; then, for each loop index, the steps of the
// pools in this order: debris p_i, grenade grenade_i (i up to 3, levels 2 and 6), trail step
// shadow_i (i up to 5), enemy bullet b_i, turret bullet tb_i, shell d_i; then the stars.
void FightHub::objectSection() {
  checkParts();
  checkParts();
  checkParts();
  Container_140& world = *cnt;
  for (std::size_t i = 0; i < 10; ++i) {
    debrisStep(*this, *world.p[i]);
    if (grenadesFly(lvl) && i < world.grenade.size()) grenadeStep(*this, *world.grenade[i]);
    if (i < 5) trailStep(static_cast<int>(i) + 1);
    enemyBulletStep(*this, *world.b[i]);
    turretBulletStep(*this, *world.tb[i]);
    shellStep(*this, *world.d[i]);
  }
  starsStep();
}

}  // namespace fight
