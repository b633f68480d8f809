// The enemy's movement and physics: ground, running away, jumps, clinging to the view's side
// edges, riding on the finger, limits, motion with gravity and facing (steps 1-6, 8, 13-16).
#include <cmath>

#include "fight/enemy/EnemyRules.h"
#include "fight/enemy/EnemySteps.h"
#include "kit/Random.h"
#include "runtime/random/Random.h"

namespace fight {

// The feet (the enemy's origin) tested against the level's ground shape, in stage coordinates.
// A hard landing of a knocked-down enemy (faster than 10) bounces it up with 28 % of its speed.
void EnemySteps::groundAndLanding() {
  FightHub& h = hub_;
  Container_140& cnt = world();
  Enemy_Mc& body = enemy();
  h.p1x = cnt.x() + body.x();
  h.p1y = cnt.y() + body.y();
  if (cnt.ground(h.lvl).hitTestPoint(h.p1x, h.p1y, true)) {
    h.falling = 1;
    h.jumping = 1;
    if (h.jumpLandingTimer > 0) h.jumpLandingTimer -= 1;
    if (h.fromFalling == 2) {
      if (h.knocked == 2 && h.speedY > 10) {
        h.bounceKnocked();
        effect(8 + 2 * kit::roll(2));
        body.setY(body.y() + h.speedY * -1.5);
        h.speedY *= -0.28;
        h.falling = 2;
        bloodSplash(1);
      }
      h.fromFalling = 1;
    }
  } else {
    h.falling = 2;
    h.jumpLandingTimer = h.jumpLandingTimer_st;
    h.fromFalling = 2;
  }
}

// A sunken enemy rises by 10 a frame until its feet are less than 10 deep.
void EnemySteps::liftOutOfGround() {
  FightHub& h = hub_;
  Container_140& cnt = world();
  Enemy_Mc& body = enemy();
  h.p1x = cnt.x() + body.x();
  h.p1y = cnt.y() + body.y() - 10;
  if (cnt.ground(h.lvl).hitTestPoint(h.p1x, h.p1y, true)) body.setY(body.y() - 10);
}

// A free enemy on its feet flees a finger within 300 once 100 frames have passed since its last
// landing; until then it slides (running, slowed toward its running speed). None on level 7.
void EnemySteps::runAway() {
  FightHub& h = hub_;
  h.running = 1;
  if (!(h.act == 1 && h.lvl != 7 && h.clipped == 1 && h.knocked == 1 && h.falling == 1 &&
        h.reloading == 1 && h.blocking == 1))
    return;
  if (h.jumpLandingTimer <= 0) {
    if (fingerDistance() <= 300) {
      h.running = 2;
      h.speedX = -h.speedRun * h.sideMulti;
    }
  } else {
    h.running = 2;
    if (std::abs(h.speedX) > h.speedRun) h.speedX *= 0.9;
  }
}

// A running enemy within 120 of a side edge of the view leaps toward it.
void EnemySteps::jumpToSide() {
  FightHub& h = hub_;
  if (!(h.act == 1 && h.lvl >= 1 && h.lvl <= 7 && h.running == 2 && h.knocked == 1 &&
        h.blocking == 1))
    return;
  Enemy_Mc& body = enemy();
  h.aa = h.cntLimit_Left + 120;
  h.bb = h.cntLimit_Right - 120;
  if (body.x() <= h.aa) {
    h.jumping = 2;
    h.speedX = -25;
    h.speedY = -(rt::random() * 20 + 10);
  }
  if (body.x() >= h.bb) {
    h.jumping = 2;
    h.speedX = 25;
    h.speedY = -(rt::random() * 20 + 10);
  }
}

// In the air and free, the enemy catches a side edge it reaches, hangs there 10 frames and
// leaps off at 50, away from the finger's height.
void EnemySteps::clingToSide() {
  FightHub& h = hub_;
  if (!(h.act == 1 && h.falling == 2 && h.knocked == 1 && h.reloading == 1 && h.blocking == 1))
    return;
  Enemy_Mc& body = enemy();
  if (h.onWall == 0) {
    if (body.x() <= h.cntLimit_Left) h.onWall = 1;
    if (body.x() >= h.cntLimit_Right) h.onWall = 2;
    h.jumpDelay = 10;
    return;
  }
  h.speedX = 0;
  h.speedY = 0;
  body.setX(h.onWall == 1 ? h.cntLimit_Left : h.cntLimit_Right);
  if (h.jumpDelay > 0) {
    h.jumpDelay -= 1;
    return;
  }
  effect(20 + 2 * kit::roll(3));
  if (h.onWall == 1) {
    h.jumping = 2;
    h.speedX = 50;
  } else if (h.onWall == 2) {
    h.jumping = 2;
    h.speedX = -50;
  }
  double leap = rt::random() * 10 + 10;
  h.speedY = finger().y() < body.y() ? leap : -leap;
  h.onWall = 0;
}

void EnemySteps::airborneAfterJump() {
  FightHub& h = hub_;
  if (h.act == 1 && h.jumping == 2) h.falling = 2;
}

// Holding the finger, the enemy travels with it.
void EnemySteps::rideOnFinger() {
  FightHub& h = hub_;
  if (h.clipped != 2) return;
  h.speedX = 0;
  h.speedY = 0;
  Finger_Mc& hero = finger();
  Enemy_Mc& body = enemy();
  body.setX(hero.x());
  body.setY(hero.y());
}

// A knocked-down or blocking enemy bounces off the side edges; every enemy off the top edge
// while it stops it. Not during a scripted introduction (act 0).
void EnemySteps::sideAndTopLimits() {
  FightHub& h = hub_;
  if (!(h.act == 1 || h.act == 2 || h.act == 3)) return;
  Enemy_Mc& body = enemy();
  if (h.knocked == 2 || h.blocking == 2) {
    if (body.x() < h.cntLimit_Left && h.limitOn_Left == 2) {
      body.setX(h.cntLimit_Left);
      h.speedX = -h.speedX;
      h.bounceKnocked();
    }
    if (body.x() > h.cntLimit_Right && h.limitOn_Right == 2) {
      body.setX(h.cntLimit_Right);
      h.speedX = -h.speedX;
      h.bounceKnocked();
    }
  }
  if (body.y() < h.cntLimit_Up && h.limitOn_Up == 2) {
    body.setY(h.cntLimit_Up);
    h.speedY = -h.speedY;
  }
}

// In the free fight the enemy stays within x 0..800 and above y 480 (no top clamp).
void EnemySteps::stageClamp() {
  FightHub& h = hub_;
  if (h.act != 1) return;
  Enemy_Mc& body = enemy();
  if (body.x() < 0) body.setX(0);
  if (body.x() > 800) body.setX(800);
  if (body.y() > 480) body.setY(480);
}

void EnemySteps::motionAndGravity() {
  FightHub& h = hub_;
  Enemy_Mc& body = enemy();
  body.setX(body.x() + h.speedX);
  body.setY(body.y() + h.speedY * h.gravity);
  h.speedX *= 0.95;
  if (h.falling == 2) {
    h.speedY = airborneSpeedY(h.speedY, h.gravity);
  } else if (h.falling == 1) {
    h.speedY = 0;
  }
}

// The enemy faces the finger while a level asks it to, and in the free fight unless it holds
// the finger. `sideMulti` is also its mirror.
void EnemySteps::facing() {
  FightHub& h = hub_;
  Enemy_Mc& body = enemy();
  Finger_Mc& hero = finger();
  auto face = [&] {
    h.sideMulti = body.x() < hero.x() ? 1 : -1;
    body.setScaleX(h.sideMulti);
  };
  if (h.lookAtFinger == 2) face();
  if (h.act == 1 && h.clipped == 1) face();
}

}  // namespace fight
