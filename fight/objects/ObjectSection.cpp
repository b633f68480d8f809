// Section 9 of the fight frame: the world's objects (running frames only).
#include "fight/FightHub.h"
#include "fight/enemy/Projectiles.h"

namespace fight {

void FightHub::objectSection() {
  // Issue 24: checkParts three times; in the loop the debris, grenade and trail steps; after it
  // the stars.
  Container_140& world = *cnt;
  for (std::size_t i = 0; i < 10; ++i) {
    enemyBulletStep(*this, *world.b[i]);
    turretBulletStep(*this, *world.tb[i]);
    shellStep(*this, *world.d[i]);
  }
}

}  // namespace fight
