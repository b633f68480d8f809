#pragma once

#include <algorithm>
#include <string>

#include "kit/PlateLayout.h"
#include "runtime/display/Geometry.h"

namespace zt {

// Boxes of what the stage shows, for tests of art that must stay on the stage or clear of
// other art.

// The stage bounds of what an object draws.
using kit::drawnBounds;

// Whether two boxes share more than an edge.
inline bool overlap(const rt::Bounds& a, const rt::Bounds& b) {
  return a.overlaps(b);
}

// Whether a box lies whole on the 800 x 480 stage.
inline bool onStage(const rt::Bounds& b) {
  return !b.empty && b.minX >= 0 && b.minY >= 0 && b.maxX <= 800 && b.maxY <= 480;
}

// Whether `inner` lies whole in `outer`.
inline bool within(const rt::Bounds& inner, const rt::Bounds& outer) {
  return !inner.empty && outer.contains(inner.minX, inner.minY) &&
         outer.contains(inner.maxX, inner.maxY);
}

inline std::string describe(const rt::Bounds& b) {
  return "(" + std::to_string(b.minX) + ", " + std::to_string(b.minY) + ")-(" +
         std::to_string(b.maxX) + ", " + std::to_string(b.maxY) + ")";
}

// Whether the ray from `from` through `through` meets the box.
inline bool rayMeets(rt::Point from, rt::Point through, const rt::Bounds& box) {
  double dx = through.x - from.x, dy = through.y - from.y;
  double near = 0, far = 1e9;
  auto slab = [&](double origin, double step, double lo, double hi) {
    if (step == 0) return origin >= lo && origin <= hi;
    double t1 = (lo - origin) / step, t2 = (hi - origin) / step;
    near = std::max(near, std::min(t1, t2));
    far = std::min(far, std::max(t1, t2));
    return near <= far;
  };
  return slab(from.x, dx, box.minX, box.maxX) && slab(from.y, dy, box.minY, box.maxY);
}

}  // namespace zt
