#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Tessellate.h"

namespace rt {

// Fills outlines on a canvas row by row: each row is a few edge pixels, whose share of the
// shape is the exact area it covers, and solid spans between them, filled as plain stores
// where opaque. Edges add up by winding (nonzero, saturated), so triangles that share an edge
// leave no seam and a shape's pieces may overlap.
class SpanFiller {
 public:
  // Starts a shape clipped to `clip` (canvas pixels).
  void begin(const PixelBox& clip);
  // A closed outline through m (its last point joins the first).
  void addPolygon(const std::vector<Point>& points, const Matrix& m);
  // Outlines through m, each counted once whatever its winding, so overlapping ones add up.
  void addOutlines(const Outlines& o, const Matrix& m);
  // A straight edge in canvas pixels.
  void addEdge(double x0, double y0, double x1, double y1);
  // Paints what was added in a colour; without anti-aliasing a pixel is in or out by half.
  // Answers the work done (edge cells and pixels).
  long fill(Canvas& canvas, std::uint32_t rgb, int alpha255, bool antialias);

 private:
  // An edge pixel.
  struct Cell {
    int x, y;
    float cover;  // winding carried to the pixels right of it
    float area;   // share of its own pixel
  };
  void addClipped(double x0, double y0, double x1, double y1, float dir);

  PixelBox clip_;
  std::vector<Cell> cells_, sorted_;  // as made (the first count_), then by row and column
  std::size_t count_ = 0;
  std::vector<int> rowStart_, rowFill_;  // where each row's cells start in sorted_
  std::vector<Point> transformed_;
  int firstRow_ = 0, lastRow_ = -1;  // the rows used
};

}  // namespace rt
