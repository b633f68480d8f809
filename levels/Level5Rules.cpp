/*
 * Level 5's fight rules as plain functions over a persistent Vars and a per-frame Frame.
 * enemyControl runs its steps in a fixed order, and each step reads what the earlier ones wrote in
 * the same frame: a knock-down in the bash step sets the timer that holds back the grab marker,
 * and a carry that ends sends the enemy straight into the wall-hang step. balconyStep launches,
 * raises and collides the two balconies. Cues are appended to the Frame's vectors in the order
 * they are raised. Every random value comes from Draw, so the order of the draw() calls fixes the
 * outcome of a scripted test.
 */
#include "levels/Level5Rules.h"

#include <cmath>

#include "levels/LevelMarker_Mc.h"
#include "runtime/core/Number.h"

namespace levels::level5 {

namespace {

// Radii are compared with the straight-line distance from between(); the strokes and flee pushes
// use |x| + |y| sums.
constexpr double kFleeRadius = 200;
constexpr double kFleeStrength = 20;
constexpr double kTopSpeed = 30;
constexpr double kBashReach = 80;
constexpr double kBashStroke = 30;
constexpr double kGrabRadius = 60;
constexpr double kBalconyReach = 170;

double between(const Point& a, const Point& b) {
  return distance(a.x, a.y, b.x, b.y);
}

// A crash against a side wall: a small hit without a cry and one piece of debris.
void crashHit(Vars& v, Frame& f, double debrisSpeedX) {
  // Restarting from partsWallTimer_st (3) means step 10 must lower it back to 0 before another
  // crash hit lands: a pinned enemy is hit once every three frames.
  v.partsWallTimer = v.partsWallTimer_st;
  f.enemyHited = 0.2;
  f.noEnemyHitedSnd = 2;
  f.debris = Debris{.count = 1,
                    .kind = 1,
                    .x = f.enemy.x,
                    .y = f.enemy.y,
                    .speedX = debrisSpeedX,
                    .speedY = 0,
                    .scale = 2.5};
}

}  // namespace

double flee(double speed, double dist, double distTot) {
  // Without this guard the division is 0/0, and the resulting NaN would stay in the speed.
  if (distTot == 0) return speed;
  // dist is finger minus enemy, so a positive dist pushes the speed negative, away from the
  // finger. From speed 0 with dist 100 and distTot 200 the target is 10: 0 → -1 → -2.1 → -3.31.
  // Each frame moves the speed 10% further from the target, until limitSpeed cuts it.
  return speed + (dist * kFleeStrength / distTot - speed) * -0.1;
}

void driftAndFlee(Vars& v, const Frame& f) {
  if (f.knocked == 1 && v.willJump == 0) {
    if (between(f.finger, f.enemy) <= kFleeRadius) {
      v.speedAway = kFleeStrength;
      v.distX = f.finger.x - f.enemy.x;
      v.distY = f.finger.y - f.enemy.y;
      // Dividing by this sum keeps dist / distTot within -1..1, so the flee target on either axis
      // is at most 20.
      v.distTot = std::abs(v.distX) + std::abs(v.distY);
      v.speedX = flee(v.speedX, v.distX, v.distTot);
      v.speedY = flee(v.speedY, v.distY, v.distTot);
    } else {
      v.speedX *= 0.85;
      v.speedY *= 0.85;
    }
  } else if (f.knocked != 1) {
    v.speedX *= 0.9;
    v.speedY *= 0.9;
  }
}

double limitSpeed(double speed) {
  // This is a cut, not a clamp: 40 becomes 28, but -50 becomes -35, which is still above the limit
  // and is cut again the next frame.
  return std::abs(speed) > kTopSpeed ? speed * 0.7 : speed;
}

double carriedX(double fingerX) {
  // The enemy jumps 80 across the middle of the stage: a finger at 400 gives 390, and one at 401
  // gives 471.
  return fingerX <= 400 ? fingerX - 10 : fingerX + 70;
}

bool bashCounts(const Vars& v, const Frame& f) {
  // A finger stroke of (20, -15) sums to 35 and counts. The reach, however, is measured in a
  // straight line.
  return f.knocked == 1 && v.bashTimer <= 0 &&
         std::abs(f.fingerSpeedX) + std::abs(f.fingerSpeedY) >= kBashStroke &&
         between(f.finger, f.enemy) <= kBashReach;
}

void enemyControl(Vars& v, Frame& f, const Draw& draw) {
  // 2. Trembling.
  if (f.shake < 12) f.shake += 2;
  // 3. Bash pause.
  if (v.bashTimer > 0) v.bashTimer -= 1;
  // 4. Bash.
  if (bashCounts(v, f)) {
    // Step 3 lowers this timer before the test, so the next bash can count 20 frames later.
    v.bashTimer = 20;
    // The enemy takes a fifth of the stroke: a stroke of (40, 0) adds 8 to speedX.
    v.speedX += f.fingerSpeedX * 0.2;
    v.speedY += f.fingerSpeedY * 0.2;
    f.enemyHited = 0.2;
    f.blast = f.enemy;
    v.shotsKnocked -= 1;
    // The 20th bash knocks the enemy down and refills the counter. The 60-frame bashTimer keeps
    // step 7's marker hidden for that long.
    if (v.shotsKnocked <= 0) {
      f.knocked = 2;
      v.shotsKnocked = v.shotsKnocked_st;
      v.bashTimer = 60;
    }
  }
  // 5, 6. Drift and flee, speed limit.
  driftAndFlee(v, f);
  v.speedX = limitSpeed(v.speedX);
  v.speedY = limitSpeed(v.speedY);
  // 7. Marker and grab.
  if (f.knocked == 2 && v.clipped == 1 && v.bashTimer <= 0) {
    f.marker = Point{f.enemy.x, f.enemy.y - 30};
    if (between(f.finger, f.enemy) <= kGrabRadius) {
      v.clipped = 2;
      v.clippedTimer = v.clippedTimer_st;
    }
  } else if (f.knocked == 2) {
    f.marker.reset();
  } else {
    f.marker.reset();
    v.clipped = 1;
  }
  // 8. Carry.
  if (v.clipped == 2) {
    // This is set again on every carried frame, so it never runs down during a carry.
    f.knockedTimer = 10;
    f.enemy.x = carriedX(f.finger.x);
    f.enemy.y = f.finger.y;
    if (v.clippedTimer > 0) {
      v.clippedTimer -= 1;
    } else {
      // Once the 350 frames are up, the enemy stands again and falls into the wall-hang step in
      // the same frame. clippedTimer is refilled only at the next grab.
      v.clipped = 1;
      f.knocked = 1;
      f.knockedTimer = 0;
    }
  }
  // 9. Wall hang and slow motion.
  if (f.knocked == 1 && v.willJump == 0) {
    f.effects.push_back(70);
    v.slowmotion = 1;
    v.willJumpTimer = 20;
    // This test sees the position before step 14's move. willJumpTimer is set to 20 on every
    // standing frame, so each hang starts with a full 20.
    if (f.enemy.x < 100) {
      f.enemy.x = 100;
      v.willJump = 1;
    }
    if (f.enemy.x > 700) {
      f.enemy.x = 700;
      v.willJump = -1;
    }
  } else if (f.knocked == 1) {
    f.effects.push_back(72);
    v.slowmotion = 0.1;
    v.speedX = 0;
    // With the default speedFall of -50 this gives -5: the hanging enemy moves exactly as fast as
    // the slowed walls scroll in wallScroll.
    v.speedY = v.speedFall * v.slowmotion;
    if (v.willJumpTimer > 0) {
      v.willJumpTimer -= 1;
    } else {
      // A left-wall hang (1) jumps off rightward at 20 and a right-wall hang jumps off leftward.
      // Clearing willJump ends the hang, and the next frame sets slowmotion back to 1.
      v.speedX = v.willJump * 20;
      v.willJump = 0;
    }
  } else {
    v.slowmotion = 1;
  }
  // 10. Wall-crash pause.
  if (v.partsWallTimer > 0) v.partsWallTimer -= 1;
  // This is reset to 1 every frame, so effect 82 plays only in a frame with a crash.
  v.againstWallSnd = 1;
  // 11. Wall crash.
  if (f.knocked == 2) {
    if (f.enemy.x < 150) {
      if (f.enemy.x < 75) f.enemy.x = 75;
      if (v.clipped == 2) {
        // The crash throws a carried enemy off the wall at 30. The left wall sets shake to 40
        // outright, while the right wall only raises it to 25.
        v.speedX = 30;
        f.shake = 40;
        v.againstWallSnd = 2;
        if (v.partsWallTimer <= 0) crashHit(v, f, 5);
      }
    }
    if (f.enemy.x > 650) {
      if (f.enemy.x > 725) f.enemy.x = 725;
      if (v.clipped == 2) {
        v.speedX = -30;
        if (f.shake < 25) f.shake = 25;
        v.againstWallSnd = 2;
        if (v.partsWallTimer <= 0) crashHit(v, f, -5);
      }
    }
  }
  // 12. Wall sound.
  if (v.againstWallSnd == 2) {
    v.aa = draw() * 100;
    // On about 15% of crash frames: 2 × draw() + 1 lies in [1, 3), so it rounds to 1, 2 or 3,
    // giving extra effect 32, 34 or 36.
    if (v.aa <= 15) f.effects.push_back(2 * rt::round(2 * draw() + 1) + 30);
    f.effects.push_back(82);
  } else {
    f.effects.push_back(84);
  }
  // 13. Vertical bounds.
  if (f.enemy.y < 100) {
    f.enemy.y = 100;
    // Taking abs makes step 14's move head back inside, whatever the sign of the speed was.
    v.speedY = std::abs(v.speedY);
  }
  if (f.enemy.y > 430) {
    f.enemy.y = 430;
    v.speedY = -std::abs(v.speedY);
  }
  // 14. Move.
  f.enemy.x += v.speedX;
  f.enemy.y += v.speedY;
  // 15. Pose.
  if (f.knocked == 2) {
    f.customAnim = 47;
    f.enemyRotation = v.clipped == 2 ? -90 : 0;
  } else {
    f.enemyRotation = 0;
    f.customAnim = v.willJump == 0 ? 46 : 5;
  }
}

// Wall 1 at -990, with speedFall -50 and slowmotion 1, goes to -1040 and wraps to -240. Wall 2
// would wrap to -43.
double wallScroll(double y, int wall, double speedFall, double slowmotion) {
  y += speedFall * slowmotion;
  if (y < -1000) y += wall == 1 ? 800 : 997;
  return y;
}

void balconyStep(Vars& v, Frame& f, const Draw& draw) {
  // 1. Launch.
  if (v.balconTimer > 0) {
    v.balconTimer -= 1;
  } else {
    v.aa = draw() * 100;
    // This is a coin flip between the balconies. If the chosen one is already in play, nothing
    // launches and balconTimer stays at 0, so the launch is tried again next frame.
    v.aa = v.aa <= 50 ? 1 : 2;
    Balcony& b = f.balcon[v.aa == 1 ? 0 : 1];
    if (b.frame == 1) {
      // The next launch comes 120 to 320 frames later.
      v.balconTimer = draw() * 200 + 120;
      b.frame = 2;
      b.y = 800;
      b.timer = 35;
    }
  }
  // 2, 3. Each balcony: wait or rise, then its hit.
  v.dangerPosiX = -500;
  for (v.ii = 1; v.ii <= 2; v.ii += 1) {
    Balcony& b = f.balcon[v.ii == 1 ? 0 : 1];
    if (b.frame != 2) continue;
    if (b.timer > 0) {
      b.timer -= 1;
      v.dangerPosiX = v.ii == 1 ? 200 : 600;
    } else {
      // Starting from 800 at 50 a frame, a balcony reaches -300 and goes idle after 22 frames.
      b.y += v.speedFall * v.slowmotion;
      if (b.y <= -300) b.frame = 1;
    }
    // The hit is tested while the balcony waits as well as while it rises.
    if (between(f.finger, Point{b.x, b.y}) > kBalconyReach) continue;
    if (v.clipped == 1) {
      f.hited = 5;
    } else {
      f.enemyHited = 40;
      v.clipped = 1;
      // The enemy is flung at 40..80 horizontally and -10..10 vertically, then each sign is
      // flipped on its own coin. The four draws always come in this order.
      v.speedX = draw() * 40 + 40;
      v.speedY = draw() * 20 - 10;
      v.aa = draw() * 100;
      if (v.aa <= 50) v.speedX = -v.speedX;
      v.aa = draw() * 100;
      if (v.aa <= 50) v.speedY = -v.speedY;
      f.knocked = 1;
    }
    f.shake = 50;
    // Sending the balcony back to idle lets one launch hit only once.
    b.frame = 1;
    f.debris = Debris{.count = 10,
                      .kind = 1,
                      .x = f.enemy.x,
                      .y = f.enemy.y,
                      .speedX = 5,
                      .speedY = 0,
                      .scale = 5};
    f.explosions.push_back(f.finger);
  }
  // 4. The warning sign.
  f.dangerX = v.dangerPosiX;
  // clipped is read after this frame's hits, so a balcony that knocks the carried enemy loose
  // shows frame 1 at once.
  f.dangerFrame = v.clipped;
}

}  // namespace levels::level5
