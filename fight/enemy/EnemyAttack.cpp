// The enemy's attack: grab or block on contact, shots with magazine and reload, grenade throws,
// arm aim and the block (steps 7, 11, 12, 17, 19, 20). Bullets and shells fly in the object
// section (fight/enemy/Projectiles.h), grenades in issue 24's grenade step.
#include <cmath>

#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/enemy/EnemyRules.h"
#include "fight/enemy/EnemySteps.h"
#include "kit/Random.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"

namespace fight {

namespace {

// The arm "bras" + n of an animation clip, or null when the clip has none.
rt::MovieClip* arm(rt::MovieClip& animation, double n) {
  auto found = animation.getChildByName("bras" + rt::es::numberToString(n));
  return dynamic_cast<rt::MovieClip*>(found.get());
}

// The weapon clip of a present arm: an arm without its `boxx` ends the script.
rt::MovieClip& weapon(rt::MovieClip& arm) {
  return *arm.child<rt::MovieClip>("boxx");
}

}  // namespace

// Within 55 of the finger, a free enemy grabs it (levels 1, 2, 3, 6); on levels 3 and 6 it
// blocks instead when its block is ready, repelling the contact (the block reaction of step 20
// takes the request of 10 in the same frame).
void EnemySteps::grabOrBlock() {
  FightHub& h = hub_;
  if (!((h.lvl == 1 || h.lvl == 2 || h.lvl == 3 || h.lvl == 6) && h.act == 1 && h.knocked == 1 &&
        h.clipped == 1 && h.wp != 3 && h.eletrifyTimer <= 0 && fingerDistance() <= 55))
    return;
  h.clipped = 2;
  if ((h.lvl == 3 || h.lvl == 6) && h.blocking == 1 && h.canBlockTimer <= 0) {
    h.blocking = 2;
    h.blockingTimer = rt::random() * 80 + 20;
    if (h.attackingShotsTimer > 50) h.attackingShotsTimer = 50;
    if (h.attackingTimer > 50) h.attackingTimer = 50;
    if (h.lvl == 6) h.blockingTimer = 15;
    h.enemyHited = 10;
    h.clipped = 1;
  }
  if (h.clipped == 2 && h.blocking != 2) effect(90);
}

// After its first wait the enemy fires whenever `attackingShotsTimer` runs out: its level's
// bullets, a muzzle flash, a gunshot and a shell; the shot that empties the magazine starts the
// reload. Nothing counts while it is knocked down, reloading, clinging or outside the free fight.
void EnemySteps::attackAndShots() {
  FightHub& h = hub_;
  if (!(h.act == 1 && h.knocked == 1 && h.reloading == 1 && h.onWall == 0)) return;
  if (h.attackingTimer > 0) {
    h.attackingTimer -= 1;
    return;
  }
  if (h.attackingShotsTimer > 0) {
    h.attackingShotsTimer -= 1;
    return;
  }

  h.attackingShots -= 1;
  if (h.attackingShots <= 0) {
    h.attackingShots = h.attackingShots_st;
    h.reloading = 2;
  }
  std::optional<ShotSettings> shot = shotSettings(h.lvl);
  if (shot) {
    if (h.shake <= shot->shake) h.shake = shot->shake;
    h.attackingShotsTimer = shot->pause;
    if (shot->resetsFireNb) h.fire_nb = 1;
  }

  // The muzzle flash of the arm "bras" + fire_nb, when its weapon has one.
  if (rt::MovieClip* flashing = arm(currentAnimation(), h.fire_nb)) {
    auto fire = weapon(*flashing).getChildByName("fire");
    if (auto* flash = dynamic_cast<rt::MovieClip*>(fire.get())) flash->gotoAndPlay(2);
  }
  if (h.fire_nb > 2) h.fire_nb = 1;

  if (shot) effect(shot->effect);

  Container_140& cnt = world();
  Enemy_Mc& body = enemy();
  Finger_Mc& hero = finger();
  double bullets = shot ? shot->bullets : 0;
  for (h.ii = 1; h.ii <= 3 && h.ii <= bullets; h.ii += 1) {
    take(cnt.b, h.bullet_nb, [&](PoolItem& bullet) {
      bullet.timer = 100;
      bullet.setX(body.x());
      bullet.setY(body.y() - 45);
      bullet.aa = 1;
      bullet.aa_speed = h.clipped == 1 ? 1 : 0;
      double aimX = hero.x();
      double aimY = hero.y();
      if (shot->pellets) {
        aimX += h.ii * 20 - 60;
        aimY += h.ii * 20 - 60;
      } else {
        aimX += rt::random() * 50 - 25;
        aimY += rt::random() * 50 - 25;
      }
      h.distX = aimX - bullet.x();
      h.distY = aimY - bullet.y();
      h.distTot = std::abs(h.distX) + std::abs(h.distY);
      Velocity speed = bulletVelocity(h.distX, h.distY, h.sideMulti);
      bullet.speedX = speed.x;
      bullet.speedY = speed.y;
      turnToward(bullet, angleFrom(bullet, hero));
    });
  }

  take(cnt.d, h.douille_nb, [&](PoolItem& shell) {
    shell.setX(body.x());
    shell.setY(body.y() - 45);
    shell.setRotation(rt::random() * 360);
    shell.speedX = -(rt::random() * 3 + 5) * h.sideMulti;
    shell.speedY = rt::random() * 3 + 5 - 1;
    shell.speedR = -(rt::random() * 10 + 10) * h.sideMulti;
  });
}

// Levels 2 and 6: a grenade every 150 to 300 frames (halved on level 6), and with at most one
// in flight a quick second throw 16 frames later, 60 times in 100. The grenade's flight is the
// grenade step's (issue 24); the throw only takes the item and sets its fields.
void EnemySteps::grenadeThrows() {
  FightHub& h = hub_;
  if (!((h.lvl == 2 || h.lvl == 6) && h.act == 1 && h.knocked == 1 && h.reloading == 1 &&
        h.onWall == 0))
    return;
  if (h.grenadeTimer > 0) {
    h.grenadeTimer -= 1;
    return;
  }
  h.grenadeTimer = rt::random() * 150 + 150;
  if (h.lvl == 6) h.grenadeTimer /= 2;

  Container_140& cnt = world();
  h.bb = 0;
  for (auto& grenade : cnt.grenade)
    if (grenade->currentFrame() == 2) h.bb += 1;
  if (h.bb <= 1) {
    h.aa = rt::random() * 100;
    if (h.aa <= 60) h.grenadeTimer = 15;
  }

  effect(20 + 2 * kit::roll(3));
  Enemy_Mc& body = enemy();
  Finger_Mc& hero = finger();
  take(cnt.grenade, h.grenade_nb, [&](PoolItem& grenade) {
    grenade.setX(body.x());
    grenade.setY(body.y() - 50);
    grenade.speedX = (hero.x() - body.x()) / 20 + rt::random() * 40 - 20;
    grenade.speedY = -(rt::random() * 10 + 10 + rt::random() * 20);
    grenade.timer = 150;
    grenade.distanceFloor = 200;
  });
}

// The weapons of the shown animation clip turn toward the finger.
void EnemySteps::armAim() {
  FightHub& h = hub_;
  if (!((h.act == 1 || h.act == 3 || h.aimFinger == 2) && h.knocked == 1 && h.reloading == 1 &&
        h.rolling == 1))
    return;
  Enemy_Mc& body = enemy();
  Finger_Mc& hero = finger();
  h.aa = armAngle(body.x(), body.y(), hero.x(), hero.y());
  rt::MovieClip& animation = currentAnimation();
  for (double n : {1.0, 2.0}) {
    if (rt::MovieClip* limb = arm(animation, n)) turnToward(weapon(*limb), h.aa);
  }
}

// A reload lasts `reloadingTimer_st` (110) frames after the shot that began it.
void EnemySteps::reloadCountdown() {
  FightHub& h = hub_;
  if (h.reloading == 2) {
    if (h.reloadingTimer > 0) {
      h.reloadingTimer -= 1;
    } else {
      h.reloading = 1;
    }
  }
  if (h.reloading == 1) h.reloadingTimer = h.reloadingTimer_st;
}

// The block: no block during the cooldown; while it lasts the enemy holds nothing, shows pose
// 41, and repels every hit with a spark and a push (no damage). `customAnim` 41 goes back to 0
// in the first frame that starts without a block.
void EnemySteps::block() {
  FightHub& h = hub_;
  if (h.canBlockTimer > 0) {
    h.canBlockTimer -= 1;
    h.blocking = 1;
  }
  if (h.blocking != 2) {
    if (h.customAnim == 41) h.customAnim = 0;
    return;
  }
  h.clipped = 1;
  h.customAnim = 41;
  if (h.blockingTimer > 0) {
    h.blockingTimer -= 1;
  } else {
    h.blocking = 1;
    h.canBlockTimer = rt::random() * 100 + 100;
  }
  if (h.enemyHited != 0) {
    effect(30);
    h.aa = rt::random() * 100;
    if (h.aa <= 33) effect(212 + 2 * kit::roll(2));
    h.clipped = 1;
    h.shake = 40;
    h.speedX = h.fingerSpeedX + rt::random() * 20 - 10;
    h.speedY = 20;
    Enemy_Mc& body = enemy();
    take(world().spark, h.spark_nb, [&](PoolItem& spark) {
      spark.setX(body.x());
      spark.setY(body.y() - 45);
    });
    h.enemyHited = 0;
  }
}

}  // namespace fight
