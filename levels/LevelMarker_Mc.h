#pragma once

#include "kit/Clip.h"
#include "levels/LevelMarkerSign_Mc.h"
#include "runtime/timeline/Child.h"

namespace levels {

// The marker `redCercle` of levels 1 to 7 (placed on the level clip, in the level's
// coordinates): a target circle where the player must bring the finger, its sign in `boxx`.
// Hidden by every level's set-up; a level shows it with Level::showMarker and tests it with the
// rules below.
class LevelMarker_Mc : public kit::Clip {
 public:
  rt::Child<LevelMarkerSign_Mc> boxx{this, "boxx"};
};

// ---- The marker's rules, over plain values ----

// The straight-line distance between two points.
double distance(double ax, double ay, double bx, double by);
// Whether a point at `distance` is on the marker of radius `radius` (at the radius counts; NaN
// never does).
inline bool onMarker(double distance, double radius) {
  return distance <= radius;
}
// Whether the finger's move in the last frame (the hub's fingerSpeedX, fingerSpeedY, y down) is
// the swipe of `sign` for a threshold `speed` (a positive number): down and right at or above
// +speed, up and left at or below -speed. The touch sign needs no move: always true.
bool swiped(MarkerSign sign, double speedX, double speedY, double speed);

}  // namespace levels
