#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/core/FunctionRef.h"
#include "runtime/movie/Symbol.h"

namespace rt {

struct Point {
  double x = 0, y = 0;
};

// An axis-aligned box; empty until something is added.
struct Bounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool empty = true;

  void add(double x, double y) {
    if (empty) {
      minX = maxX = x;
      minY = maxY = y;
      empty = false;
      return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  double width() const { return empty ? 0 : maxX - minX; }
  double height() const { return empty ? 0 : maxY - minY; }
  bool contains(double x, double y) const {
    return !empty && x >= minX && x <= maxX && y >= minY && y <= maxY;
  }
  Point centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
  // Whether it holds something and all its sides are numbers.
  bool finite() const {
    return !empty && std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) &&
           std::isfinite(maxY);
  }
  // Whether the two boxes share more than an edge.
  bool overlaps(const Bounds& other) const {
    return !empty && !other.empty && minX < other.maxX && other.minX < maxX && minY < other.maxY &&
           other.minY < maxY;
  }
  // The same box moved by (dx, dy); an empty box stays empty.
  Bounds moved(double dx, double dy) const {
    return empty ? *this : Bounds{minX + dx, minY + dy, maxX + dx, maxY + dy, false};
  }
  // The box from (left, top), `width` x `height`.
  static Bounds box(double left, double top, double width, double height) {
    return {left, top, left + width, top + height, false};
  }
};

// ---- Boxes kept in an area, and what leaves their borders ----
// Art that lays itself out on the stage (a plate with a tail pointing at something) uses these.

// A side of a box. Top and bottom run along x, left and right along y.
enum class Side { top, bottom, left, right };

// The unit vector pointing out of a box through its side `side` (y grows downward).
inline Point outward(Side side) {
  switch (side) {
    case Side::top:
      return {0, -1};
    case Side::bottom:
      return {0, 1};
    case Side::left:
      return {-1, 0};
    case Side::right:
      return {1, 0};
  }
  return {0, 1};
}

// `box` moved by the least so that it lies `margin` inside `area`. Along an axis where the room
// is too short it stands `margin` from the area's low edge (its left or top). An empty box or
// area leaves the box as it is.
inline Bounds keepInside(const Bounds& box, const Bounds& area, double margin) {
  if (box.empty || area.empty) return box;
  auto shift = [margin](double low, double length, double areaLow, double areaHigh) {
    double at =
        std::clamp(low, areaLow + margin, std::max(areaLow + margin, areaHigh - margin - length));
    return at - low;
  };
  return box.moved(shift(box.minX, box.width(), area.minX, area.maxX),
                   shift(box.minY, box.height(), area.minY, area.maxY));
}

// The point of `box`'s side `side` nearest to `at` (an x on the top and bottom, a y on the left
// and right), kept `cornerClear` from the side's ends; at the side's middle when it is shorter
// than twice that.
inline Point alongBorder(const Bounds& box, Side side, double at, double cornerClear) {
  bool horizontal = side == Side::top || side == Side::bottom;
  double low = horizontal ? box.minX : box.minY;
  double high = horizontal ? box.maxX : box.maxY;
  double along = high - low < 2 * cornerClear
                     ? (low + high) / 2
                     : std::clamp(at, low + cornerClear, high - cornerClear);
  if (!std::isfinite(along)) along = (low + high) / 2;
  switch (side) {
    case Side::top:
      return {along, box.minY};
    case Side::bottom:
      return {along, box.maxY};
    case Side::left:
      return {box.minX, along};
    case Side::right:
      return {box.maxX, along};
  }
  return {along, box.maxY};
}

// The rotation, in degrees, of art drawn pointing down (a tail) that leaves a box through its
// side `side` at `base` and points at `target`: square to the side, turned toward the target by
// at most `maxTurn` degrees either way. Square when the target lies on the base or is not a
// number.
inline double tailRotation(Side side, Point base, Point target, double maxTurn) {
  constexpr double kDegrees = 180 / M_PI;
  Point normal = outward(side);
  double square = std::atan2(normal.y, normal.x) * kDegrees;
  double turn = 0;
  if (target.x != base.x || target.y != base.y) {
    double aim = std::atan2(target.y - base.y, target.x - base.x) * kDegrees;
    turn = std::remainder(aim - square, 360.0);
    if (!std::isfinite(turn)) turn = 0;
  }
  return square + std::clamp(turn, -maxTurn, maxTurn) - 90;
}

// The 2-D affine transform of a display object: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees), then translate, as a display object's properties compose.
  static Matrix fromProperties(double x, double y, double scaleX, double scaleY,
                               double rotationDeg) {
    // Unturned objects skip the trigonometry (sin keeps the sign of a zero angle).
    double cs = 1, sn = rotationDeg;
    if (rotationDeg != 0) {
      double r = rotationDeg * M_PI / 180.0;
      cs = std::cos(r);
      sn = std::sin(r);
    }
    return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
  }
  // this after inner: maps a point through inner first.
  Matrix after(const Matrix& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The inverse mapping; false when the transform collapses (a zero scale).
  bool invert(Matrix& out) const {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return false;
    out = {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    return true;
  }
};

// Visits shapes (an object's frame, its graphics) without allocating.
using ShapeVisitor = FunctionRef<void(const ShapeDesc&)>;

// Whether a point in the shape's own coordinates lies in it (edges included).
bool shapeContains(const ShapeDesc& shape, Point p);
// Adds the shape's corners (through m) to the bounds.
void addShapeBounds(const ShapeDesc& shape, const Matrix& m, Bounds& bounds);
// Adds the corners of the box from (x, y), `width` x `height` (through m) to the bounds.
void addBoxBounds(double x, double y, double width, double height, const Matrix& m, Bounds& bounds);

}  // namespace rt
