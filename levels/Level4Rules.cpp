/*
 * Pure rules for level 4's rocket, jet and ending. steerRocket turns a distance into a wanted
 * velocity and nudges the current one toward it, using rocketRotation to point the rocket. The
 * other functions answer a count, a test and a frame number from plain values.
 */
#include "levels/Level4Rules.h"

#include <cmath>
#include <numbers>

#include "runtime/core/Number.h"

namespace levels::level4 {

RocketSteering steerRocket(double distX, double distY, double speed, double handling, double speedX,
                           double speedY, double wantedX, double wantedY, double rotation) {
  // At zero distance (or NaN) the inputs come back unchanged.
  RocketSteering s{std::abs(distX) + std::abs(distY), wantedX, wantedY, speedX, speedY, rotation};
  if (!(s.distTot > 0)) return s;
  // The wanted velocity keeps the direction with |x| + |y| equal to speed: distance (30, -10) at
  // speed 8 gives (6, -2). Each speed then moves by handling toward it.
  s.wantedX = distX * speed / s.distTot;
  s.wantedY = distY * speed / s.distTot;
  if (s.speedX < s.wantedX) s.speedX += handling;
  if (s.wantedX < s.speedX) s.speedX -= handling;
  if (s.speedY < s.wantedY) s.speedY += handling;
  if (s.wantedY < s.speedY) s.speedY -= handling;
  s.rotation = rocketRotation(distX, distY);
  return s;
}

double rocketRotation(double distX, double distY) {
  // atan spans -90..90. When distX is not above 0, 180 is taken off to face left, so distance (-1,
  // -1) gives 45 - 180 = -135.
  double angle = std::atan(distY / distX) * 180 / std::numbers::pi;
  return 0 < distX ? angle : angle - 180;
}

double canHitJetAfter(double canHitJet, double jetDistance) {
  if (jetDistance > kHitRadius && 0 < canHitJet) return canHitJet - 1;
  return canHitJet;
}

bool bashes(double fingerSpeedX, double fingerSpeedY, double jetDistance) {
  return std::abs(fingerSpeedX) + std::abs(fingerSpeedY) >= kBashSpeed && jetDistance <= kHitRadius;
}

double endingFrame(double cloudSpeed) {
  // A cloudSpeed of 3.4 gives frame 34. Below 0.05 (or NaN) the frame is 1, and from 10.05 on it
  // is 100.
  double frame = rt::round(cloudSpeed * 100 / 10);
  if (!(frame >= 1)) return 1;
  return frame > 100 ? 100 : frame;
}

}  // namespace levels::level4
