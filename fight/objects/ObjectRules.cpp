/*
 * Implements the object rules as plain number functions. fallSpeed builds on the enemy's airborne
 * fall and adds a cap, riseSpeed mirrors it, and debrisMotion combines the two by level.
 */
#include "fight/objects/ObjectRules.h"

#include "fight/enemy/EnemyRules.h"

namespace fight {

double fallSpeed(double speed, double gravity, double limit) {
  speed = airborneSpeedY(speed, gravity);  // the enemy's fall in the air, without a limit
  return speed > limit ? limit : speed;
}

double riseSpeed(double speed, double limit) {
  if (speed > 0.5) speed *= 0.9;
  // Each test sees the result of the one before, so 0.5 becomes -1 and then -1.1 in the same call.
  if (speed > -1 && speed <= 0.5) speed = -1;
  if (speed <= -1) speed *= 1.1;
  if (speed <= -limit) speed = -limit;
  return speed;
}

Speeds debrisMotion(double lvl, Speeds speeds, double gravity) {
  bool falls = lvl == 1 || lvl == 2 || lvl == 3 || lvl == 4 || lvl == 6 || lvl == 7;
  if (falls) {
    speeds.x *= 1 - 0.05 * gravity;
    speeds.y = fallSpeed(speeds.y, gravity, 15);
  }
  // Level 4 runs the falling rule first and then replaces speedX with a rise, so its speedY still
  // falls and also loses 5 %.
  if (lvl == 4) {
    speeds.x = riseSpeed(speeds.x);
    speeds.y *= 0.95;
  }
  if (lvl == 5) {
    speeds.x *= 0.95;
    speeds.y = riseSpeed(speeds.y);
  }
  return speeds;
}

std::optional<double> debrisVariants(double kind) {
  if (kind == 1) return 7;
  if (kind == 2) return 5;
  if (kind == 3) return 3;
  if (kind == 4) return 7;
  return std::nullopt;
}

bool fingerKicksDebris(double lvl) {
  return lvl != 4 && lvl != 5;
}

bool grenadesFly(double lvl) {
  return lvl == 2 || lvl == 6;
}

bool explosionReaches(double distance) {
  return distance <= 200;
}

}  // namespace fight
