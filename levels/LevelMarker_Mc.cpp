/*
 * Implements the marker's plain-number rules: the distance between two points and the swipe test
 * for each sign.
 */
#include "levels/LevelMarker_Mc.h"

#include <cmath>

namespace levels {

double distance(double ax, double ay, double bx, double by) {
  double dx = ax - bx;
  double dy = ay - by;
  return std::sqrt(dx * dx + dy * dy);
}

// The thresholds are inclusive: with speed 20, a fingerSpeedY of exactly 20 passes the down sign.
bool swiped(MarkerSign sign, double speedX, double speedY, double speed) {
  switch (sign) {
    case MarkerSign::touch:
      return true;
    case MarkerSign::down:
      return speedY >= speed;
    case MarkerSign::left:
      return speedX <= -speed;
    case MarkerSign::up:
      return speedY <= -speed;
    case MarkerSign::right:
      return speedX >= speed;
  }
  // Reached only by a value outside the five signs, which never counts as a swipe.
  return false;
}

}  // namespace levels
