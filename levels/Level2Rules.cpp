/*
 * Pure per-frame steps for level 2. swingStep keeps the chandelier's phase and side in Swing while
 * it moves the rotation it is given. The two waits count down a timer the caller holds. climbStep
 * and topStep scroll a Climb, and newLayout and floorDebris turn random draws into values. Nothing
 * here touches a clip: each function changes only its arguments or returns a value.
 */
#include "levels/Level2Rules.h"

#include <cmath>

namespace levels::level2 {

void swingStep(Swing& swing, double hubShake, double& rotation) {
  // With a copy of 0, a hub shake of 10 on side 'R' adds 5 to the speed and sets the copy to 10.
  if (swing.shake < hubShake) {
    swing.shake = hubShake;
    swing.speed += swing.shake * (swing.side == 'R' ? 0.5 : -0.5);
  }
  if (swing.shake > 0) swing.shake -= 0.3;
  if (swing.stade == kSpeedingUp) swing.speed *= 1.08;
  if (swing.stade == kSlowingDown) swing.speed *= 0.9;
  // Each turning check reads the phase and side left by the checks before it, so more than one can
  // fire in one call.
  if (swing.side == 'R' && swing.stade == kSlowingDown && std::abs(swing.speed) <= 1) {
    swing.stade = kSpeedingUp;
    swing.speed = -1;
    swing.side = 'L';
  }
  if (swing.side == 'L' && swing.stade == kSpeedingUp && rotation <= 0) {
    swing.speed *= 0.8;
    swing.stade = kSlowingDown;
  }
  if (swing.side == 'L' && swing.stade == kSlowingDown && std::abs(swing.speed) <= 1) {
    swing.stade = kSpeedingUp;
    swing.speed = 1;
    swing.side = 'R';
  }
  if (swing.side == 'R' && swing.stade == kSpeedingUp && rotation > 0) {
    swing.speed *= 0.8;
    swing.stade = kSlowingDown;
  }
  // At speed 30 the rotation moves 6 a frame. From 44 at speed 10 it reaches 46, past 45, so the
  // speed turns to -10 and the rotation goes back to 44.
  rotation += swing.speed / 5;
  if (rotation < -45 || rotation > 45) {
    swing.speed = -swing.speed;
    rotation += swing.speed / 5;
  }
}

Settle settleWait(double act, double speedX, double speedY, double& timer) {
  if (act != 2) {
    timer = 150;
    return Settle::notBeaten;
  }
  // Any movement refills a partly counted timer, so from 150 the answer settled comes on the 151st
  // resting frame.
  if (std::abs(speedX) + std::abs(speedY) > 5) {
    timer = 150;
    return Settle::moving;
  }
  if (timer > 0) {
    timer -= 1;
    return Settle::counting;
  }
  return Settle::settled;
}

bool restedAfterThrow(double speedX, double speedY, double& timer) {
  if (std::abs(speedX) + std::abs(speedY) > 5) {
    timer = 50;
    return false;
  }
  if (timer > 0) {
    timer -= 1;
    return false;
  }
  return true;
}

Scroll climbStep(Climb& climb) {
  climb.y += climb.speedUp;
  // From 940 with speedUp 50: 990 jumps to 510 and shots drops by 1. If that leaves no shots, y
  // goes back to 990.
  if (!(climb.y > kWrapAbove)) return Scroll::rising;
  climb.y -= kFloorHeight;
  climb.shots -= 1;
  if (climb.shots > 0) return Scroll::floor;
  climb.y += kFloorHeight;
  return Scroll::lastFloor;
}

void topStep(Climb& climb) {
  climb.speedUp *= kSlowDown;
  climb.y += climb.speedUp;
  if (climb.y > kTopY) climb.y = kTopY;
}

Layout newLayout(double scaleX, double r1, double r2, double r3) {
  // With r1 0.25, x is -175. With r2 0.5, r2 x 100 is 50, so the facing flips.
  Layout layout{r1 * 700 - 350, scaleX, false};
  if (r2 * 100 <= 50) layout.scaleX = -scaleX;
  layout.visible = r3 * 100 <= 50;
  return layout;
}

FloorDebris floorDebris(double aa) {
  if (aa <= 25) return {1, 2, 1};
  return {2, 1, 6};
}

}  // namespace levels::level2
