#include "runtime/display/Geometry.h"

namespace rt {

bool shapeContains(const ShapeDesc& shape, Point p) {
  switch (shape.kind) {
    case ShapeDesc::Kind::rect:
      return p.x >= shape.x && p.x <= shape.x + shape.width && p.y >= shape.y &&
             p.y <= shape.y + shape.height;
    case ShapeDesc::Kind::ellipse: {
      double rx = shape.width / 2, ry = shape.height / 2;
      if (rx <= 0 || ry <= 0) return false;
      double dx = (p.x - (shape.x + rx)) / rx, dy = (p.y - (shape.y + ry)) / ry;
      return dx * dx + dy * dy <= 1.0;
    }
    case ShapeDesc::Kind::polygon: {
      // Even-odd rule.
      bool inside = false;
      const auto& pts = shape.points;
      for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        auto [xi, yi] = pts[i];
        auto [xj, yj] = pts[j];
        if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi)
          inside = !inside;
      }
      return inside;
    }
  }
  return false;
}

void addShapeBounds(const ShapeDesc& shape, const Matrix& m, Bounds& bounds) {
  auto add = [&](double x, double y) {
    Point q = m.apply({x, y});
    bounds.add(q.x, q.y);
  };
  if (shape.kind == ShapeDesc::Kind::polygon) {
    for (auto [x, y] : shape.points) add(x, y);
    return;
  }
  add(shape.x, shape.y);
  add(shape.x + shape.width, shape.y);
  add(shape.x, shape.y + shape.height);
  add(shape.x + shape.width, shape.y + shape.height);
}

}  // namespace rt
