/*
 * Level 6's rules as plain functions. watcherTargets turns a direction into a pose target, and
 * easeWatcher moves a pose a tenth of the way toward it each frame. The slam helpers judge a
 * finger stroke and size the crack from the slam count.
 */
#include "levels/Level6Rules.h"

#include <cmath>

namespace levels::level6 {

std::optional<WatcherPose> watcherTargets(double distX, double distY) {
  const double distTot = std::abs(distX) + std::abs(distY);
  // The negated test also rejects a NaN sum, and isfinite rejects an infinite one.
  if (!(distTot > 0) || !std::isfinite(distTot)) return std::nullopt;
  const double dx = distX / distTot;
  const double dy = distY / distTot;
  // For a direction of (30, -10): dx is 0.75 and dy is -0.25, which gives boxx (4.5, -1.5) turned
  // 12, and mouth (3, 4) turned 6.
  return WatcherPose{.boxxX = 6 * dx,
                     .boxxY = 6 * dy,
                     .boxxRotation = 16 * dx,
                     .mouthX = 4 * dx,
                     .mouthY = 4 * dy + 5,
                     .mouthRotation = 8 * dx};
}

WatcherPose easeWatcher(const WatcherPose& now, const WatcherPose& target) {
  auto ease = [](double value, double to) { return value + (to - value) * 0.1; };
  return {.boxxX = ease(now.boxxX, target.boxxX),
          .boxxY = ease(now.boxxY, target.boxxY),
          .boxxRotation = ease(now.boxxRotation, target.boxxRotation),
          .mouthX = ease(now.mouthX, target.mouthX),
          .mouthY = ease(now.mouthY, target.mouthY),
          .mouthRotation = ease(now.mouthRotation, target.mouthRotation)};
}

bool isSlam(double fingerSpeedY, double distanceToSpot) {
  return fingerSpeedY >= kSlamSpeed && distanceToSpot <= kMarkerRadius;
}

double crackScale(double slamCount) {
  // Count 1 gives 0.5; count 5, where cracksBreak is true, gives 2.5.
  return slamCount * 50 / 100;
}

bool cracksBreak(double slamCount) {
  return slamCount >= kCracksBreakAt;
}

}  // namespace levels::level6
