#pragma once

#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/movie/Symbol.h"

namespace rt {

// Triangles in a shape's own coordinates: corners and index triples.
struct Triangles {
  std::vector<Point> points;
  std::vector<int> indices;
};

// The outline of a shape as a point path (closed unless the shape is an open line). `detail` is
// the size of one shape unit on the screen: curves get more segments the larger they are drawn.
std::vector<Point> shapeOutline(const ShapeDesc& shape, double detail);

// Splits a simple polygon into triangles (ear clipping, either winding); a polygon that crosses
// itself falls back to a fan. Appends to `out`.
void triangulate(const std::vector<Point>& polygon, Triangles& out);

// A line of `width` along the path (closed: back to the start), as quads with filled joints.
void strokePath(const std::vector<Point>& path, bool closed, double width, double detail,
                Triangles& out);

}  // namespace rt
