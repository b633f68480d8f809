#pragma once

#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObject.h"

namespace fight {

// Small geometry and request rules the fight's sections share (world units, y down).

// Raises `value` to `strength` when it is lower: requests written within one frame do not add
// up, the strongest wins (the hits on the finger in `hited`, the screen shake). A NaN value is
// not raised (the comparison is false).
inline void raiseTo(double& value, double strength) {
  if (value < strength) value = strength;
}

// The angle in degrees from point A to point B as the fight writes it into a rotation:
// atan(dy / dx) x 180 / pi when A's x is less than B's, else 180 + that (so the clip's x axis
// points at B). With equal x (dx 0, atan of an infinity) B below A gives 270 and B above A 90,
// as the formula gives. NaN when the points coincide (0 / 0): write nothing then
// (turnToward).
inline double angleFrom(double ax, double ay, double bx, double by) {
  double dx = bx - ax;
  double dy = by - ay;
  double angle = std::atan(dy / dx) * 180 / std::numbers::pi;
  return ax < bx ? angle : 180 + angle;
}

// The angle from object a to object b (their registration points in the same parent).
inline double angleFrom(const rt::DisplayObject& a, const rt::DisplayObject& b) {
  return angleFrom(a.x(), a.y(), b.x(), b.y());
}

// Turns `clip` to `angle` degrees; a NaN angle (from coinciding points) leaves it as it is.
inline void turnToward(rt::DisplayObject& clip, double angle) {
  if (!std::isnan(angle)) clip.setRotation(angle);
}

// The Euclidean distance between two points, and between two objects' registration points.
inline double distance(double ax, double ay, double bx, double by) {
  return std::hypot(bx - ax, by - ay);
}
inline double distance(const rt::DisplayObject& a, const rt::DisplayObject& b) {
  return distance(a.x(), a.y(), b.x(), b.y());
}

}  // namespace fight
