// The items that act on the enemy from the finger (items step, after the Riot Shield): the
// Machine Gun's turret, the Electricity's shocks and the Chopsticks' pick-up, carry and throw.
#include <cmath>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/enemy/EnemyRules.h"
#include "runtime/random/Random.h"
#include "shell/sound/SoundRule.h"

namespace fight {

namespace {

// A turret bullet's velocity toward its aim point, 50 units a frame (|x| + |y|). An aim point on
// the bullet itself (no distance to divide by) sends it straight sideways toward the enemy.
Velocity turretShot(double distX, double distY, double distTot, bool enemyToTheLeft) {
  if (!(distTot > 0)) return {enemyToTheLeft ? -50.0 : 50.0, 0};
  return {distX * 50 / distTot, distY * 50 / distTot};
}

}  // namespace

// The turret aims and fires only once it has unfolded (it unfolds from the frame after the
// take): the first shot in its 4th unfolded frame, then one every 4 frames.
void FightHub::machineGun() {
  Container_140& world = *cnt;
  Finger_Mc& finger = *world.finger;
  Enemy_Mc& enemy = *world.enemy;
  // In the take frame the item clip still shows the previous item: no turret, not unfolded.
  MachineGunMc_1_231* turret = finger.weapons->boxx_4.get();
  if (!turret || !turret->unfolded()) return;
  MachineGunMc_3_234& gun = turret->gun();
  turnToward(gun, angleFrom(finger, enemy));
  if (turretTimer > 0) {
    turretTimer -= 1;
    return;
  }
  turretTimer = turretTimer_st;
  gun.gotoAndPlay(2);
  shell::playEffect(*this, 64);
  take(world.tb, turretbullet_nb, [&](PoolItem& bullet) {
    bullet.timer = 100;
    bullet.setX(finger.x());
    bullet.setY(finger.y() - 50);
    bullet.aa = 1;
    bullet.aa_speed = 1;
    double aimX = enemy.x() + (rt::random() * 20 - 10);
    double aimY = enemy.y() - 45 + (rt::random() * 20 - 10);
    distX = aimX - bullet.x();
    distY = aimY - bullet.y();
    distTot = std::abs(distX) + std::abs(distY);
    Velocity velocity = turretShot(distX, distY, distTot, enemy.x() < bullet.x());
    bullet.speedX = velocity.x;
    bullet.speedY = velocity.y;
    bullet.setX(bullet.x() + bullet.speedX * 3);
    bullet.setY(bullet.y() + bullet.speedY * 3);
    turnToward(bullet, angleFrom(bullet, enemy));
  });
}

// Within 80 of the finger the enemy is held still, hurt by 0.9 every frame without a cry, and
// shocked whenever the charge passes 30 (the enemy's section drains it by 1 a frame: the first
// shock in the 30th contact frame, then every 6th).
void FightHub::electricity() {
  Container_140& world = *cnt;
  Finger_Mc& finger = *world.finger;
  Enemy_Mc& enemy = *world.enemy;
  if (distance(finger, enemy) > 80) return;
  eletrifyTimer += 2;
  enemyHited = 0.9;  // replaces a blow of this frame
  noEnemyHitedSnd = 2;
  clipped = 1;
  if (eletrifyTimer > 30) {
    eletrifyTimer = 25;
    shell::playEffect(*this, 36);
    speedX = rt::random() * 40 + 40;
    speedY = rt::random() * 40 + 40;
    // The jump is lopsided by design: twice speedX to the right, or none.
    enemy.setX(enemy.x() + speedX);
    if (rt::random() * 100 <= 50) speedX = -speedX;
    if (rt::random() * 100 <= 50) speedY = -speedY;
    enemy.setX(enemy.x() + speedX);
    enemy.setY(enemy.y() + speedY);
    shake = 50;
    take(world.spark, spark_nb, [&](PoolItem& spark) {
      spark.setX(finger.x());
      spark.setY(finger.y());
    });
  } else {
    raiseTo(shake, 8);
    speedX = 0;
    speedY = 0;
  }
}

// The chopsticks' tips are 100 to the finger's left: within 60 of the enemy's middle they pick
// it up. A hold carries the enemy beside the finger for 49 frames, throws it in the 50th (unless
// it is knocked down already) and frees the chopsticks in the 55th.
void FightHub::chopsticks() {
  Container_140& world = *cnt;
  Finger_Mc& finger = *world.finger;
  Enemy_Mc& enemy = *world.enemy;
  if (bagetteTaken == 1) {
    bagetteTakenStade = 1;
    if (distance(finger.x() - 100, finger.y(), enemy.x(), enemy.y() - 45) <= 60) bagetteTaken = 2;
    return;
  }
  if (bagetteTaken != 2) return;
  raiseTo(shake, 3);
  blocking = 1;
  bagetteTakenStade += 2;
  double frame = rt::round(bagetteTakenStade);
  finger.weapons->boxx_6->gotoAndStop(frame);
  rt::MovieClip& anims = *enemy.anims;
  if (anims.currentFrame() == 53) anims.child<rt::MovieClip>("boxx_53")->gotoAndStop(frame);
  if (bagetteTakenStade < 100) {
    speedX = 0;
    speedY = 0;
    knocked = 1;
    enemy.setX(finger.x() - 138);
    enemy.setY(finger.y() + 35);
    return;
  }
  if (knocked == 1) {
    enemyHited = 25;
    knocked = 2;
    knockedTimer = 100;
    shell::playEffect(*this, 146);
    speedX = -20;
    speedY = -20;
    enemy.setX(enemy.x() - 20);
    enemy.setY(enemy.y() - 20);
  }
  if (bagetteTakenStade >= 110) bagetteTaken = 1;
}

}  // namespace fight
