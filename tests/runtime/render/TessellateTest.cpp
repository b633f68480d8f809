#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/render/Tessellate.h"

namespace {

using rt::Point;

double signedArea(const std::vector<Point>& polygon) {
  double area = 0;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
    area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
  return area / 2;
}

struct Measured {
  std::size_t triangles = 0;
  double area = 0;   // of the triangles, summed
  double boxes = 0;  // of their bounding boxes, summed
  bool allOneWinding = true;
};

Measured measure(const rt::Triangles& t) {
  Measured m;
  double sign = 0;
  for (std::size_t i = 0; i + 2 < t.indices.size(); i += 3) {
    Point a = t.points[t.indices[i]], b = t.points[t.indices[i + 1]],
          c = t.points[t.indices[i + 2]];
    double doubled = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (sign == 0) sign = doubled > 0 ? 1 : -1;
    if (doubled * sign < 0) m.allOneWinding = false;
    m.area += std::abs(doubled) / 2;
    double w = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x});
    double h = std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    m.boxes += w * h;
    ++m.triangles;
  }
  return m;
}

std::vector<Point> circle(int corners, double r) {
  std::vector<Point> out;
  for (int i = 0; i < corners; ++i) {
    double angle = 2 * M_PI * i / corners;
    out.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  return out;
}

// Simple polygons of either winding come out as n - 2 triangles of one winding that cover
// exactly their area.
TEST(Triangulate, SimplePolygonsAreCoveredExactly) {
  struct Case {
    std::string name;
    std::vector<Point> polygon;
  };
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 ? 40 : 100, angle = M_PI * i / 5;
    star.push_back({r * std::cos(angle), r * std::sin(angle)});
  }
  std::vector<Point> clockwise = circle(48, 50);
  std::reverse(clockwise.begin(), clockwise.end());
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {"L", {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 40}, {0, 40}}},
      {"star", star},
      {"circle", circle(64, 50)},
      {"clockwise circle", clockwise},
      {"comb",
       {{0, 0},
        {50, 0},
        {50, 30},
        {40, 30},
        {40, 10},
        {30, 10},
        {30, 30},
        {20, 30},
        {20, 10},
        {10, 10},
        {10, 30},
        {0, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::Triangles out;
    rt::triangulate(c.polygon, out);
    Measured m = measure(out);
    EXPECT_EQ(m.triangles, c.polygon.size() - 2);
    EXPECT_TRUE(m.allOneWinding);
    EXPECT_NEAR(m.area, std::abs(signedArea(c.polygon)), 1e-6 * std::abs(signedArea(c.polygon)));
  }
}

// A round outline is cut into compact triangles, not a fan of slivers from one corner: their
// bounding boxes add up to a few times the disc, which is what a software fill walks.
TEST(Triangulate, ARoundOutlineGivesCompactTriangles) {
  rt::Triangles out;
  rt::triangulate(circle(128, 100), out);
  Measured m = measure(out);
  EXPECT_LT(m.boxes, 5 * m.area);  // a fan from one corner: 27 times
}

}  // namespace
