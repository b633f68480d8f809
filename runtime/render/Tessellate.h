#pragma once

#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/movie/Symbol.h"

namespace rt {

// Closed outlines one after another: the first sizes[0] points, then the next sizes[1], ...
struct Outlines {
  std::vector<Point> points;
  std::vector<int> sizes;
};

// The outline of a shape as a point path (closed unless the shape is an open line). `detail` is
// the size of one shape unit on the screen: curves get more segments the larger they are drawn.
std::vector<Point> shapeOutline(const ShapeDesc& shape, double detail);

// The outline of a line of `width` along the path (closed: back to the start), one outline to
// fill by winding: round joints and ends where the line is wide enough on the screen to show
// them (`detail`: pixels per unit), else cut straight. Appends to `out`.
void strokePath(const std::vector<Point>& path, bool closed, double width, double detail,
                Outlines& out);

}  // namespace rt
