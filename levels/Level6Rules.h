#pragma once

#include <optional>

namespace levels::level6 {

// Level 6's rules over plain numbers: the watchers' looks, the slams and the crack's size. The
// level clip (levels/sol_6.cpp) applies them to its watchers, the hub and its props.

// ---- The watchers ----

// Where a watcher's two parts turn to (or stand at), in the watcher's own coordinates.
struct WatcherPose {
  double boxxX = 0;
  double boxxY = 0;
  double boxxRotation = 0;
  double mouthX = 0;
  double mouthY = 0;
  double mouthRotation = 0;
};

// The targets of a watcher whose watched clip lies (distX, distY) from it: the direction is
// normalised by |distX| + |distY|. None when that sum is not above 0 (the watched clip on the
// watcher itself): the parts keep what they have that frame.
std::optional<WatcherPose> watcherTargets(double distX, double distY);

// One frame of a watcher: each part eases a tenth of the way toward its target.
WatcherPose easeWatcher(const WatcherPose& now, const WatcherPose& target);

// ---- The finisher ----

inline constexpr double kEntranceFrames = 400;  // stade 1's countdown
inline constexpr double kPickUpRadius = 60;     // the beaten enemy, picked up by the finger
inline constexpr double kMarkerRadius = 80;     // the slam spot, the thrown enemy, the drop
inline constexpr double kSlamSpotX = 370;
inline constexpr double kSlamSpotY = 440;
inline constexpr double kSlamSpeed = 30;  // the downward stroke of a slam, units a frame
inline constexpr double kDropX = 350;     // the marker high above
inline constexpr double kDropY = 100;
inline constexpr double kCracksBreakAt = 5;  // the slam counter starts at 1
inline constexpr double kBrokenScale = 0.43;

// A slam: a downward stroke of at least 30 in one frame with the finger within 80 of the spot.
bool isSlam(double fingerSpeedY, double distanceToSpot);

// The crack clip's scale for the slam counter (0.5 per count).
double crackScale(double slamCount);

// Whether the counter has broken the floor.
bool cracksBreak(double slamCount);

}  // namespace levels::level6
