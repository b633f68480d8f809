/*
 * Runs the per-frame steps of pooled bullets and shells. Each step acts only on an item in frame
 * 2, moves it by its stored speeds, and sends it back to frame 1 (idle) on a hit, on expiry or
 * when it leaves the view. A hit never damages a target directly: it writes the hub's request for
 * the target's damage step.
 */
#include "fight/enemy/Projectiles.h"

#include <cmath>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/enemy/EnemyRules.h"

namespace fight {

namespace {

// Moves a bullet on, grows its streak and ages it (an expired bullet goes idle).
void flyAndAge(PoolItem& bullet) {
  bullet.setX(bullet.x() + bullet.speedX);
  bullet.setY(bullet.y() + bullet.speedY);
  bullet.aa += bullet.aa_speed;
  // With `aa` 1 and `aa_speed` 1, the streak reaches this cap after 19 steps.
  if (bullet.aa > 20) bullet.aa = 20;
  bullet.boxx->gotoAndStop(bullet.aa);
  if (bullet.timer > 0) {
    bullet.timer -= 1;
  } else {
    bullet.gotoAndStop(1);
  }
}

}  // namespace

void enemyBulletStep(FightHub& hub, PoolItem& bullet) {
  if (bullet.currentFrame() != 2) return;
  flyAndAge(bullet);
  Container_140& world = *hub.cnt;
  // The finger's hit test takes stage coordinates. A bullet at x 100 in a world at x -30 is tested
  // at stage x 70.
  bullet.p1x = world.x() + bullet.x();
  bullet.p1y = world.y() + bullet.y();
  if (world.finger->hitt->hitTestPoint(bullet.p1x, bullet.p1y, true)) {
    double strength = bulletHitStrength(hub.lvl);
    // `raiseTo` keeps the largest request, so two hits in one frame count as the stronger one.
    if (strength > 0) raiseTo(hub.hited, strength);
    bullet.gotoAndStop(1);
  }
}

void turretBulletStep(FightHub& hub, PoolItem& bullet) {
  if (bullet.currentFrame() != 2) return;
  flyAndAge(bullet);
  Enemy_Mc& enemy = *hub.cnt->enemy;
  if (distance(bullet, enemy) <= 50) {
    hub.enemyHited = 6;
    bullet.gotoAndStop(1);
  }
}

void shellStep(FightHub& hub, PoolItem& shell) {
  if (shell.currentFrame() != 2) return;
  shell.setX(shell.x() + shell.speedX);
  shell.setY(shell.y() + shell.speedY);
  shell.setRotation(shell.rotation() + shell.speedR);
  shell.speedX *= 0.95;
  shell.speedR *= 0.98;
  shell.speedY = shellSpeedY(shell.speedY);
  // 480 minus the world's y is the stage's bottom edge in world units.
  if (shell.y() > 480 - hub.cnt->y()) shell.gotoAndStop(1);
}

}  // namespace fight
