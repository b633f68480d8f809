/*
 * Pure rules over plain numbers: each takes values, returns a result and keeps no state, and the
 * enemy steps write the results back into the hub.
 */
#include "fight/enemy/EnemyRules.h"

#include <cmath>
#include <numbers>

namespace fight {

// The middle rule feeds the third in the same call: with gravity 1, -0.4 becomes 1 and then 1.1,
// while -0.6 only becomes -0.54.
double airborneSpeedY(double speedY, double gravity) {
  if (speedY < -0.5) speedY *= 1 - 0.1 * gravity;
  if (speedY >= -0.5 && speedY < 1) speedY = 1;
  if (speedY >= 1) speedY *= 1 + 0.1 * gravity;
  return speedY;
}

// Example: 14 grows to 15.4 and is cut to 15; -0.3 becomes 1, then 1.1.
double shellSpeedY(double speedY) {
  if (speedY < -0.5) speedY *= 0.9;
  if (speedY >= -0.5 && speedY < 1) speedY = 1;
  if (speedY >= 1) speedY *= 1.1;
  if (speedY > 15) speedY = 15;
  return speedY;
}

// Fields in order: shake, pause, resetsFireNb, effect, bullets, pellets. Levels match by exact
// equality, so 1.5 gets no row.
std::optional<ShotSettings> shotSettings(double lvl) {
  if (lvl == 1 || lvl == 2) return ShotSettings{5, 4, false, 54, 1, false};
  if (lvl == 3 || lvl == 5) return ShotSettings{20, 120, true, 56, 3, true};
  if (lvl == 4) return ShotSettings{5, 4, false, 60, 1, false};
  if (lvl == 6) return ShotSettings{5, 2, true, 64, 1, false};
  return std::nullopt;
}

// Example: distX 30 and distY -10 give a sum of 40, so the velocity is (37.5, -12.5).
Velocity bulletVelocity(double distX, double distY, double facing) {
  double distTot = std::abs(distX) + std::abs(distY);
  if (distTot == 0) return {facing < 0 ? -50.0 : 50.0, 0};
  return {distX * 50 / distTot, distY * 50 / distTot};
}

// Finger at (10, 10) from (0, 0) gives 45; at (-10, 10) atan gives -45, negated to 45.
double armAngle(double enemyX, double enemyY, double fingerX, double fingerY) {
  double angle = std::atan((fingerY - enemyY) / (fingerX - enemyX)) * 180 / std::numbers::pi;
  return enemyX < fingerX ? angle : -angle;
}

double bulletHitStrength(double lvl) {
  if (lvl == 1 || lvl == 2 || lvl == 4 || lvl == 6) return 0.2;
  if (lvl == 3 || lvl == 5) return 10;
  return 0;
}

bool fingerDies(double energy, double act) {
  return energy <= 0 && act != 3;
}

// The first match wins: knocked and rolling together give 8, and any nonzero customAnim overrides
// everything.
double pose(const PoseState& s) {
  if (s.customAnim != 0) return s.customAnim;
  if (s.bagetteTaken == 2) return 53;
  if (s.eletrifyTimer > 0) return 52;
  if (s.knocked == 2) return 8;
  if (s.rolling == 2) return 9;
  if (s.reloading == 2 && s.running == 2) return 7;
  if (s.reloading == 2) return 2;
  if (s.clipped == 2) return 6;
  if (s.falling == 2 && s.onWall == 0) return 4;
  if (s.falling == 2) return 5;
  if (s.running == 2) return 2;
  return 1;
}

}  // namespace fight
