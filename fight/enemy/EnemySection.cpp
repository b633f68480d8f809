// Section 8 of the fight frame: the enemy (running frames only), and what its steps share.
#include <cmath>

#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/enemy/EnemySteps.h"
#include "runtime/es/Text.h"
#include "shell/sound/SoundRule.h"

namespace fight {

// A fresh EnemySteps is built on each call; it holds only a hub reference, so nothing carries
// between frames except the hub's members.
void FightHub::enemySection() {
  EnemySteps(*this).run();
}

EnemySteps::EnemySteps(FightHub& hub) : hub_(hub) {}

// stageClamp runs before motionAndGravity, so a frame's move can leave x outside 0..800 until the
// next frame clamps it.
void EnemySteps::run() {
  groundAndLanding();
  liftOutOfGround();
  runAway();
  jumpToSide();
  clingToSide();
  airborneAfterJump();
  grabOrBlock();
  rideOnFinger();
  knockedCountdown();
  soundFlags();
  attackAndShots();
  grenadeThrows();
  sideAndTopLimits();
  stageClamp();
  motionAndGravity();
  facing();
  armAim();
  tilt();
  reloadCountdown();
  block();
  damage();
  expressionAndDefeat();
  choosePose();
}

// Dereferences the hub's cnt without a check; enemy() and finger() build on it.
Container_140& EnemySteps::world() const {
  return *hub_.cnt;
}

Enemy_Mc& EnemySteps::enemy() const {
  return *world().enemy;
}

Finger_Mc& EnemySteps::finger() const {
  return *world().finger;
}

double EnemySteps::fingerDistance() const {
  return distance(finger(), enemy());
}

// With anims on frame 3 this returns its child "boxx_3".
rt::MovieClip& EnemySteps::currentAnimation() const {
  rt::MovieClip& anims = *enemy().anims;
  return *anims.child<rt::MovieClip>("boxx_" + rt::es::numberToString(anims.currentFrame()));
}

// scaleY copies the scaleX just set, so the splash scales evenly.
void EnemySteps::bloodSplash(double scale) {
  Enemy_Mc& body = enemy();
  take(world().blood, hub_.blood_nb, [&](PoolItem& splash) {
    splash.setX(body.x());
    splash.setY(body.y() - 35);
    splash.setScaleX(scale);
    splash.setScaleY(splash.scaleX());
  });
}

void EnemySteps::effect(double n) {
  shell::playEffect(hub_, n);
}

}  // namespace fight
