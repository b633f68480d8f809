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
};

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
