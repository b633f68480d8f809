/*
 * Scan-converts outlines into per-pixel cells and paints them on a canvas. begin sets the clip and
 * clears the cells; the add methods transform points, clip each edge to the clip's rows, and split
 * it where it crosses the clip's left and right sides. addClipped then walks each piece row by row
 * and column by column, appending cells with signed cover and area. fill groups the cells by row
 * with a counting sort and orders each row by column. It sweeps left to right, summing the
 * winding, blending edge pixels one by one and the runs between them with spanOver, and finally
 * drops the cells.
 */
#include "runtime/render/SpanFiller.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/PixelMath.h"

namespace rt {

namespace {

// Widest and tallest clip.
constexpr int kMaxFillSide = 1 << 16;

}  // namespace

void SpanFiller::begin(const PixelBox& clip) {
  clip_ = clip;
  // Limiting each side bounds the number of rows and cells a shape can make.
  clip_.x1 = std::min(clip_.x1, clip_.x0 + kMaxFillSide);
  clip_.y1 = std::min(clip_.y1, clip_.y0 + kMaxFillSide);
  count_ = 0;
  // firstRow_ starts above lastRow_, so the first cell sets both.
  firstRow_ = clip_.y1;
  lastRow_ = clip_.y0 - 1;
}

void SpanFiller::addPolygon(const std::vector<Point>& points, const Matrix& m) {
  if (points.size() < 3) return;
  Point first = m.apply(points[0]), last = first;
  for (std::size_t i = 1; i < points.size(); ++i) {
    Point p = m.apply(points[i]);
    addEdge(last.x, last.y, p.x, p.y);
    last = p;
  }
  addEdge(last.x, last.y, first.x, first.y);
}

void SpanFiller::addOutlines(const Outlines& o, const Matrix& m) {
  std::vector<Point>& p = transformed_;
  std::size_t from = 0;
  for (int size : o.sizes) {
    // A negative size, or one reaching past the points, stops the whole walk; outlines already
    // added stay.
    if (size < 0 || from + std::size_t(size) > o.points.size()) return;
    p.resize(std::size_t(size));
    double area = 0;
    for (int i = 0; i < size; ++i) {
      p[std::size_t(i)] = m.apply(o.points[from + std::size_t(i)]);
      // This is twice the signed area by the shoelace sum; its sign shows the outline's winding
      // after the transform.
      if (i > 0) area += p[i - 1].x * p[i].y - p[i].x * p[i - 1].y;
    }
    from += std::size_t(size);
    // from has already advanced past a short outline, so later outlines still start at the right
    // point.
    if (size < 3) continue;
    area += p.back().x * p[0].y - p[0].x * p.back().y;
    // One winding for all.
    if (area < 0) std::reverse(p.begin(), p.end());
    for (int i = 0; i < size; ++i) {
      const Point& a = p[std::size_t(i)];
      const Point& b = p[std::size_t((i + 1) % size)];
      addEdge(a.x, a.y, b.x, b.y);
    }
  }
}

void SpanFiller::addEdge(double x0, double y0, double x1, double y1) {
  // Summing the four coordinates catches any NaN or infinity in one test. A horizontal edge adds
  // no winding and is dropped.
  if (!std::isfinite(x0 + y0 + x1 + y1) || y0 == y1 || clip_.empty()) return;
  float dir = 1;
  // Edges are made to run downward, and dir keeps their original direction as +1 or -1 winding.
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dir = -1;
  }
  const double top = clip_.y0, bottom = clip_.y1;
  if (y1 <= top || y0 >= bottom) return;
  double slope = (x1 - x0) / (y1 - y0);
  if (y0 < top) {
    x0 += (top - y0) * slope;
    y0 = top;
  }
  if (y1 > bottom) {
    x1 -= (y1 - bottom) * slope;
    y1 = bottom;
  }
  const double left = clip_.x0, right = clip_.x1;
  // An edge adds nothing only when both ends lie past the right side; a crossing edge still has a
  // part inside.
  if (x0 >= right && x1 >= right) return;  // only pixels past the clip would see it
  // Left of the clip only the winding counts: the part there runs down the clip's edge.
  double splits[4] = {y0, y0, y0, y1};
  int n = 1;
  // The y values where the edge crosses x = left and x = right become split points, giving at most
  // three pieces. For example, an edge from x = -10 to x = 10 with left = 0 splits at x = 0: the
  // upper part runs down the left side and the lower part stays as drawn.
  for (double edge : {left, right})
    if ((x0 < edge) != (x1 < edge) && x0 != x1)
      splits[n++] = std::clamp(y0 + (edge - x0) / slope, y0, y1);
  splits[n++] = y1;
  // With two crossings the right side may have been found first, so the swap keeps the pieces in y
  // order.
  if (n == 4 && splits[1] > splits[2]) std::swap(splits[1], splits[2]);
  for (int i = 0; i + 1 < n; ++i) {
    double ya = splits[i], yb = splits[i + 1];
    if (!(yb > ya)) continue;
    double xa = x0 + (ya - y0) * slope, xb = x0 + (yb - y0) * slope;
    double mid = (xa + xb) / 2;
    // A piece between split points lies on one side of each boundary, so its midpoint decides:
    // pieces past the right are dropped, pieces left of the clip become vertical at its left side,
    // and the rest are clamped against rounding.
    if (mid >= right) continue;
    if (mid <= left) {
      xa = xb = left;
    } else {
      xa = std::clamp(xa, left, right);
      xb = std::clamp(xb, left, right);
    }
    addClipped(xa, ya, xb, yb, dir);
  }
}

void SpanFiller::addClipped(double x0, double y0, double x1, double y1, float dir) {
  double slope = (x1 - x0) / (y1 - y0);
  // dydx is used only when a piece changes column, so the 0 for a vertical edge is never read.
  double dydx = x1 != x0 ? (y1 - y0) / (x1 - x0) : 0;
  // Coordinates are inside the clip, which is inside the canvas: never negative.
  int first = static_cast<int>(y0);
  // The rows touched run from floor(y0) to ceil(y1) - 1, e.g. y from 2.3 to 4.0 touches rows 2 and
  // 3.
  int last = static_cast<int>(std::ceil(y1)) - 1;
  if (last < first) return;
  firstRow_ = std::min(firstRow_, first);
  lastRow_ = std::max(lastRow_, last);
  // A cell a row and one more for each column crossed: room for all of them.
  std::size_t most = std::size_t(last - first) + std::size_t(std::abs(x1 - x0)) + 3;
  // The buffer at least doubles when it grows, so appending stays cheap over many edges.
  if (cells_.size() < count_ + most) cells_.resize(std::max(cells_.size() * 2, count_ + most));
  Cell* cells = cells_.data();
  std::size_t n = count_;
  const int right = clip_.x1;
  // The piece from (xa, ya) to (xb, yb) inside column c of row y: its winding, and the part
  // of the pixel right of it. Pieces of one pixel in a row are added up.
  auto piece = [&](int c, int y, double xa, double ya, double xb, double yb) {
    double dy = (yb - ya) * dir;
    // cover is the signed height inside the pixel. area is that height times the distance from the
    // piece's mean x to the pixel's right side, e.g. a full-height piece at x = c + 0.25 gives
    // area 0.75.
    float cover = float(dy), area = float(dy * ((c + 1) - (xa + xb) / 2));
    // Consecutive pieces in the same pixel are merged into one cell; fill also sums any
    // same-column cells after sorting.
    if (n > 0 && cells[n - 1].x == c && cells[n - 1].y == y) {
      cells[n - 1].cover += cover;
      cells[n - 1].area += area;
    } else {
      cells[n++] = {c, y, cover, area};
    }
  };
  for (int y = first; y <= last; ++y) {
    double ya = std::max(y0, double(y)), yb = std::min(y1, double(y + 1));
    if (!(yb > ya)) continue;
    double xa = x0 + (ya - y0) * slope, xb = x0 + (yb - y0) * slope;
    // Columns are capped at the clip's right side, so pieces that land on it share that column.
    int ca = std::min(static_cast<int>(xa), right), cb = std::min(static_cast<int>(xb), right);
    if (ca == cb) {
      piece(ca, y, xa, ya, xb, yb);
      continue;
    }
    double x = xa, yy = ya;
    if (ca < cb) {
      for (int k = ca + 1; k <= cb; ++k) {
        // Each crossing of a column line x = k ends a piece there and starts the next one in the
        // neighbouring column.
        double ny = ya + (k - xa) * dydx;
        piece(k - 1, y, x, yy, k, ny);
        x = k;
        yy = ny;
      }
    } else {
      for (int k = ca; k > cb; --k) {
        double ny = ya + (k - xa) * dydx;
        piece(k, y, x, yy, k, ny);
        x = k;
        yy = ny;
      }
    }
    piece(cb, y, x, yy, xb, yb);
  }
  count_ = n;
}

long SpanFiller::fill(Canvas& canvas, std::uint32_t rgb, int alpha255, bool antialias) {
  PixelBox box = clip_.intersect(canvas.clip());
  std::uint32_t solid = premultiply(rgb, alpha255);
  // When nothing was added, nothing is visible or the colour is fully transparent, the cells are
  // dropped and no work is counted.
  if (count_ == 0 || box.empty() || solid == 0) {
    count_ = 0;
    return 0;
  }
  const Cell* cells = cells_.data();
  const Cell* cellsEnd = cells + count_;
  long work = long(count_) * 8;
  // Cells by row (counted, then placed), then by column within the row.
  int rows = lastRow_ - firstRow_ + 1;
  rowStart_.assign(std::size_t(rows) + 1, 0);
  // Each row's count goes one slot ahead, and the prefix sums turn the counts into start offsets,
  // e.g. counts 2, 0, 3 give starts 0, 2, 2, 5.
  for (const Cell* c = cells; c < cellsEnd; ++c) ++rowStart_[std::size_t(c->y - firstRow_) + 1];
  for (int r = 0; r < rows; ++r) rowStart_[std::size_t(r) + 1] += rowStart_[std::size_t(r)];
  if (sorted_.size() < count_) sorted_.resize(cells_.size());
  {
    std::vector<int>& next = rowFill_;
    // next holds each row's next free slot in sorted_ and starts at that row's start offset.
    next.assign(rowStart_.begin(), rowStart_.end() - 1);
    Cell* sorted = sorted_.data();
    int* slot = next.data();
    for (const Cell* c = cells; c < cellsEnd; ++c) sorted[slot[c->y - firstRow_]++] = *c;
  }
  // Coverage in 1/256, saturated: overlapping pieces of one shape count once.
  auto share = [&](float v) -> std::uint32_t {
    // The absolute value lets either winding direction fill. Without anti-aliasing half coverage
    // is the threshold: 0.5 gives 256 and 0.49 gives 0.
    v = std::abs(v);
    if (!antialias) return v >= 0.5f ? 256 : 0;
    return v >= 1 ? 256 : std::uint32_t(v * 256 + 0.5f);
  };
  std::uint32_t* out = nullptr;  // the row painted
  auto paint = [&](int x, int count, std::uint32_t k) {
    if (k == 0) return;
    int from = std::max(x, box.x0), to = std::min(x + count, box.x1);
    if (to <= from) return;
    std::uint32_t src = k >= 256 ? solid : px::scale(solid, k);
    px::spanOver(out + from, to - from, src);
    // Opaque spans count a quarter unit per pixel and blended spans two, matching their plain
    // stores and blends.
    work += src >> 24 == 255 ? (to - from + 3) / 4 : (to - from) * 2;
  };
  canvas.touch(box.x0, std::max(firstRow_, box.y0), box.x1, std::min(lastRow_ + 1, box.y1));
  for (int r = std::max(0, box.y0 - firstRow_); r < std::min(rows, box.y1 - firstRow_); ++r) {
    Cell* begin = sorted_.data() + rowStart_[std::size_t(r)];
    Cell* end = sorted_.data() + rowStart_[std::size_t(r) + 1];
    // Long rows use std::sort; short ones use an insertion sort, which is cheaper for a few cells.
    if (end - begin > 16) {
      std::sort(begin, end, [](const Cell& a, const Cell& b) { return a.x < b.x; });
    } else {
      for (Cell* i = begin + 1; i < end; ++i) {
        Cell moved = *i;
        Cell* j = i;
        for (; j > begin && j[-1].x > moved.x; --j) *j = j[-1];
        *j = moved;
      }
    }
    out = canvas.row(r + firstRow_);
    float winding = 0;
    for (Cell* c = begin; c < end;) {
      int x = c->x;
      float cover = 0, area = 0;
      for (; c < end && c->x == x; ++c) {
        cover += c->cover;
        area += c->area;
      }
      // An edge pixel's share is the winding carried in from the cells to its left plus its own
      // area.
      if (std::uint32_t k = share(winding + area); k && x >= box.x0 && x < box.x1) {
        std::uint32_t src = k >= 256 ? solid : px::scale(solid, k);
        out[x] = src >> 24 == 255 ? src : px::over(out[x], src);
      }
      winding += cover;
      // After the last cell the span runs to the clip's right side, and paint trims it to the box.
      int next = c < end ? c->x : clip_.x1;
      if (next > x + 1) paint(x + 1, next - x - 1, share(winding));
    }
  }
  count_ = 0;
  return work;
}

}  // namespace rt
