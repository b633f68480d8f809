/*
 * Runs level 5's script: setUp only sets limitOn_Up, and runningFrame runs the stade blocks and
 * then scrollWalls. Stades 1 to 4 drop the enemy in, fly the shotgun and hand over once the enemy
 * reaches it. In stade 5, fightFrame copies the hub's and clips' state into a level5::Frame, lets
 * the level5 rules compute the frame and writes the results back. The balconies' timers persist in
 * balconTimer_ between frames. Stade 6 spins the beaten enemy to the centre until the win.
 */
#include "levels/sol_5.h"

#include "fight/Pool.h"
#include "levels/Cues.h"
#include "levels/Level4Rules.h"
#include "runtime/random/Random.h"

namespace levels {

using level4::ease;

namespace {

// The drop pose, while the enemy shows it, is held at its frame 100.
void introHold(fight::Enemy_Mc& enemy) {
  rt::MovieClip& anims = *enemy.anims;
  if (anims.currentFrame() == 44) anims.child<rt::MovieClip>("boxx_44")->gotoAndStop(100);
}

void easeEnemy(fight::Enemy_Mc& enemy, double x, double y, double rotation) {
  enemy.setX(ease(enemy.x(), x, 0.05));
  enemy.setY(ease(enemy.y(), y, 0.05));
  enemy.setRotation(ease(enemy.rotation(), rotation, 0.05));
}

// The shotgun flies toward (255, 300), spinning.
void flyShotgun(rt::MovieClip& gun) {
  gun.setX(ease(gun.x(), 255, 0.01));
  gun.setY(ease(gun.y(), 300, 0.01));
  // The gun spins 7 degrees a frame and closes 1% of its distance to the target each frame.
  gun.setRotation(gun.rotation() - 7);
}

void stillSpeeds(fight::FightHub& hub) {
  hub.speedX = 0;
  hub.speedY = 0;
}

}  // namespace

void sol_5::setUp(shell::MainTimeline& hub, fight::Container_140&, level5::Vars&) {
  hub.limitOn_Up = 1;
}

void sol_5::runningFrame(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  fight::Enemy_Mc& enemy = *world.enemy;

  if (call.at(1)) {
    introHold(enemy);
    pose(hub, 44, 3);
    enemy.setX(500);
    enemy.setY(-100);
    stillSpeeds(hub);
    if (call.countdown()) {
      // The enemy leaves stade 1 turned 90 degrees. Stade 2 eases it back upright, 5% of the gap a
      // frame.
      enemy.setRotation(90);
      call.go(2, 100);
      effect(hub, 70);
    }
  }
  if (call.at(2)) {
    introHold(enemy);
    shake(hub, 5);
    pose(hub, 44, 3);
    easeEnemy(enemy, 500, 240, 0);
    stillSpeeds(hub);
    if (call.countdown()) {
      call.go(3, 100);
      hub.emotion = 5;
      // Frame 1 and then 44 restarts the drop pose.
      enemy.anims->gotoAndStop(1);
      enemy.anims->gotoAndStop(44);
    }
  }
  if (call.at(3)) {
    introHold(enemy);
    // From here on, scrollWalls moves the walls.
    call.v.wallOn = 2;
    shake(hub, 5);
    flyShotgun(*shotgun);
    easeEnemy(enemy, 500, 240, -90);
    stillSpeeds(hub);
    // The timer value carries over, because stade 4 ends on the distance to the gun, not on a
    // countdown.
    if (call.countdown()) call.go(4, call.timer());
  }
  if (call.at(4)) {
    hub.emotion = 1;
    pose(hub, 45);
    // The shake grows 2 a frame and stops once it reaches 12 or more, so from 5 it climbs 7, 9,
    // 11, 13.
    if (hub.shake < 12) hub.shake += 2;
    rt::MovieClip& gun = *shotgun;
    flyShotgun(gun);
    enemy.setX(ease(enemy.x(), gun.x(), 0.01));
    enemy.setY(ease(enemy.y(), gun.y(), 0.01));
    enemy.setRotation(ease(enemy.rotation(), 0, 0.05));
    stillSpeeds(hub);
    if (distance(enemy.x(), enemy.y(), gun.x(), gun.y()) <= 60) {
      call.go(5, call.timer());
      handOver(hub);
      gun.setVisible(false);
      hub.enemyWeapon = 5;
      music(hub, 4);
    }
  }
  if (call.at(5)) {
    fightFrame(call);
    if (hub.act == 2) {
      call.go(6, 300);
      shake(hub, 50);
      effect(hub, 84);
      effect(hub, 14);
      effect(hub, 228);
    }
  }
  if (call.at(6)) {
    hideMarker();
    if (hub.shake < 5) hub.shake = 5;
    enemy.setRotation(enemy.rotation() + 4);
    rt::MovieClip& anims = *enemy.anims;
    if (anims.currentFrame() == 46) {
      auto arms = anims.child<rt::MovieClip>("boxx_46");
      auto bras1 = arms->child<rt::DisplayObject>("bras1");
      bras1->setRotation(bras1->rotation() + 3);
      auto bras2 = arms->child<rt::DisplayObject>("bras2");
      bras2->setRotation(bras2->rotation() - 3);
    }
    stillSpeeds(hub);
    hub.enemyWeapon = 1;
    pose(hub, 46);
    hub.knocked = 2;
    hub.emotion = 3;
    enemy.setX(ease(enemy.x(), 400, 0.01));
    enemy.setY(ease(enemy.y(), 240, 0.01));
    // Because of &&, the countdown is only called while the enemy is within 100 of the centre.
    if (distance(enemy.x(), enemy.y(), 400, 240) <= 100 && call.countdown()) {
      win(hub);
      // The early return also skips scrollWalls after the win.
      return;  // the fight place is gone
    }
  }
  scrollWalls(call.v);
}

void sol_5::fightFrame(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  fight::Enemy_Mc& enemy = *world.enemy;
  fight::Finger_Mc& finger = *world.finger;
  level5::Vars& v = call.v;

  stillSpeeds(hub);
  // The rules work only on this snapshot. Each field read here is written back below, except the
  // finger, the finger speeds and the balconies' x.
  level5::Frame f;
  f.knocked = hub.knocked;
  f.knockedTimer = hub.knockedTimer;
  f.shake = hub.shake;
  f.enemyHited = hub.enemyHited;
  f.noEnemyHitedSnd = hub.noEnemyHitedSnd;
  f.hited = hub.hited;
  f.customAnim = hub.customAnim;
  f.fingerSpeedX = hub.fingerSpeedX;
  f.fingerSpeedY = hub.fingerSpeedY;
  f.finger = {finger.x(), finger.y()};
  f.enemy = {enemy.x(), enemy.y()};
  f.enemyRotation = enemy.rotation();
  for (std::size_t i = 0; i < 2; ++i) {
    rt::MovieClip& b = *balcon[i];
    f.balcon[i] = {static_cast<double>(b.currentFrame()), b.x(), b.y(), balconTimer_[i]};
  }

  // enemyControl runs before balconyStep, so the balcony step sees the enemy already moved this
  // frame.
  level5::enemyControl(v, f, rt::random);
  level5::balconyStep(v, f, rt::random);

  if (f.blast) {
    rt::MovieClip& blast = *world.blast;
    blast.setX(f.blast->x);
    blast.setY(f.blast->y);
    blast.gotoAndPlay(2);
  }
  if (f.marker) {
    showMarker(f.marker->x, f.marker->y, MarkerSign::touch);
  } else {
    hideMarker();
  }
  enemy.setX(f.enemy.x);
  enemy.setY(f.enemy.y);
  enemy.setRotation(f.enemyRotation);
  hub.knocked = f.knocked;
  hub.knockedTimer = f.knockedTimer;
  hub.shake = f.shake;
  hub.enemyHited = f.enemyHited;
  hub.noEnemyHitedSnd = f.noEnemyHitedSnd;
  hub.hited = f.hited;
  hub.customAnim = f.customAnim;
  for (double n : f.effects) effect(hub, n);
  if (f.debris) debris(hub, *f.debris);
  for (std::size_t i = 0; i < 2; ++i) {
    rt::MovieClip& b = *balcon[i];
    const level5::Balcony& state = f.balcon[i];
    // A balcony clip is moved only when the rules change its frame. It is stopped on frame 1 first
    // and then on 2 if asked.
    if (state.frame != b.currentFrame()) {
      b.gotoAndStop(1);
      if (state.frame == 2) b.gotoAndStop(2);
    }
    b.setY(state.y);
    balconTimer_[i] = state.timer;
  }
  for (const level5::Point& at : f.explosions) {
    fight::take(world.explosion, hub.explosion_nb, [&](fight::PoolItem& item) {
      item.setX(at.x);
      item.setY(at.y);
      item.setScaleX(4);
      item.setScaleY(4);
    });
  }
  // The danger sign takes its x and its frame from the rules, and its y is fixed at 150.
  auto sign = hub.interr->statusBar->child<rt::MovieClip>("danger");
  sign->setX(f.dangerX);
  sign->setY(150);
  sign->gotoAndStop(f.dangerFrame);
}

void sol_5::scrollWalls(level5::Vars& v) {
  if (v.wallOn != 2) return;
  // The loop counter lives in Vars as ii. Walls 1 and 2 sit at indexes 0 and 1.
  for (v.ii = 1; v.ii <= 2; v.ii += 1) {
    rt::MovieClip& w = *wall[static_cast<std::size_t>(v.ii) - 1];
    w.setY(level5::wallScroll(w.y(), static_cast<int>(v.ii), v.speedFall, v.slowmotion));
  }
}

}  // namespace levels
