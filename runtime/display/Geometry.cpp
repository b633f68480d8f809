/*
 * Tests whether a point lies in a rectangle, ellipse or polygon given in the shape's own
 * coordinates, and grows a Bounds by a shape's outline mapped through a Matrix.
 */
#include "runtime/display/Geometry.h"

namespace rt {

bool shapeContains(const ShapeDesc& shape, Point p) {
  switch (shape.kind) {
    case ShapeDesc::Kind::rect:
      return p.x >= shape.x && p.x <= shape.x + shape.width && p.y >= shape.y &&
             p.y <= shape.y + shape.height;
    case ShapeDesc::Kind::ellipse: {
      double rx = shape.width / 2, ry = shape.height / 2;
      // A zero or negative radius means no area, so no point is inside.
      if (rx <= 0 || ry <= 0) return false;
      // Scales the ellipse to a unit circle around its centre.
      double dx = (p.x - (shape.x + rx)) / rx, dy = (p.y - (shape.y + ry)) / ry;
      return dx * dx + dy * dy <= 1.0;
    }
    case ShapeDesc::Kind::polygon: {
      // Even-odd rule.
      bool inside = false;
      const auto& pts = shape.points;
      // j starts at the last vertex, so the closing edge is tested too; with no points the body
      // never runs and the result is false.
      for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        auto [xi, yi] = pts[i];
        auto [xj, yj] = pts[j];
        // Counts the edges that straddle the horizontal line through p and cross it right of p; yi
        // and yj differ whenever the division runs.
        if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi)
          inside = !inside;
      }
      return inside;
    }
  }
  return false;
}

void addShapeBounds(const ShapeDesc& shape, const Matrix& m, Bounds& bounds) {
  if (shape.kind != ShapeDesc::Kind::polygon)
    return addBoxBounds(shape.x, shape.y, shape.width, shape.height, m, bounds);
  for (auto [x, y] : shape.points) {
    Point q = m.apply({x, y});
    bounds.add(q.x, q.y);
  }
}

void addBoxBounds(double x, double y, double width, double height, const Matrix& m,
                  Bounds& bounds) {
  // All four corners are needed because a rotated or skewed matrix can take any of them to an
  // extreme.
  for (Point corner :
       {Point{x, y}, Point{x + width, y}, Point{x, y + height}, Point{x + width, y + height}}) {
    Point q = m.apply(corner);
    bounds.add(q.x, q.y);
  }
}

}  // namespace rt
