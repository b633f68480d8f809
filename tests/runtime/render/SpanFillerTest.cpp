#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "runtime/render/Canvas.h"
#include "runtime/render/SpanFiller.h"
#include "runtime/render/Tessellate.h"

namespace {

using rt::Point;

// Fills outlines in white on a transparent canvas; answers the canvas.
rt::Canvas fillOn(int w, int h, const std::vector<std::vector<Point>>& outlines,
                  bool antialias = true, rt::PixelBox clip = {0, 0, 1 << 20, 1 << 20}) {
  rt::Canvas canvas;
  canvas.resize(w, h);
  canvas.setClip(clip);
  rt::SpanFiller filler;
  filler.begin(canvas.clip());
  rt::Outlines pieces;
  for (const auto& o : outlines) {
    pieces.points.insert(pieces.points.end(), o.begin(), o.end());
    pieces.sizes.push_back(int(o.size()));
  }
  filler.addOutlines(pieces, rt::Matrix{});
  filler.fill(canvas, 0xffffff, 255, antialias);
  return canvas;
}

double alphaAt(const rt::Canvas& c, int x, int y) {
  return (c.image().pixels[std::size_t(y) * c.width() + x] >> 24) / 255.0;
}

double inkOf(const rt::Canvas& c) {
  double sum = 0;
  for (std::uint32_t p : c.image().pixels) sum += (p >> 24) / 255.0;
  return sum;
}

std::vector<Point> ellipse(double cx, double cy, double rx, double ry, int corners) {
  std::vector<Point> out;
  for (int i = 0; i < corners; ++i) {
    double t = 2 * M_PI * i / corners;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  return out;
}

double areaOf(const std::vector<Point>& p) {
  double a = 0;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    a += p[j].x * p[i].y - p[i].x * p[j].y;
  return std::abs(a) / 2;
}

// Each edge pixel gets the share of it the shape covers, so the ink adds up to the area,
// whatever the winding, the slopes or the concave corners.
TEST(SpanFiller, InkAddsUpToTheAreaCovered) {
  struct Case {
    std::string name;
    std::vector<Point> outline;
  };
  const std::vector<Case> cases = {
      {"box on half pixels", {{10.5, 10.5}, {40.5, 10.5}, {40.5, 30.5}, {10.5, 30.5}}},
      {"thin sliver", {{5.2, 5.1}, {90.7, 9.3}, {5.2, 5.6}}},
      {"turned square, other winding", {{50, 10}, {30, 30}, {50, 50}, {70, 30}}},
      {"ellipse", ellipse(50, 40, 33.3, 21.7, 64)},
      {"concave arrow", {{10, 10}, {80, 40}, {10, 70}, {35, 40}}},
  };
  for (const Case& c : cases) {
    rt::Canvas canvas = fillOn(100, 80, {c.outline});
    EXPECT_NEAR(inkOf(canvas), areaOf(c.outline), 0.002 * areaOf(c.outline) + 0.5) << c.name;
  }
  rt::Canvas box = fillOn(100, 80, {cases[0].outline});
  EXPECT_NEAR(alphaAt(box, 10, 20), 0.5, 0.01);  // a half-covered edge pixel
  EXPECT_EQ(alphaAt(box, 20, 20), 1.0);          // inside: solid
  EXPECT_EQ(alphaAt(box, 9, 20), 0.0);
}

// Pieces of one shape that share an edge leave no seam, and pieces that overlap are solid
// inside, not more, and nothing outside.
TEST(SpanFiller, PiecesJoinWithoutSeamsAndOverlapsCountOnce) {
  std::vector<Point> whole = {{10.3, 10.7}, {60.9, 20.2}, {50.1, 70.6}, {5.4, 50.8}};
  rt::Canvas one = fillOn(80, 80, {whole});
  rt::Canvas split =
      fillOn(80, 80, {{whole[0], whole[1], whole[2]}, {whole[2], whole[0], whole[3]}});
  rt::Canvas twice = fillOn(80, 80, {whole, {whole[3], whole[2], whole[1], whole[0]}});
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      ASSERT_NEAR(alphaAt(split, x, y), alphaAt(one, x, y), 1.5 / 255) << x << "," << y;
      double single = alphaAt(one, x, y);
      if (single == 0 || single == 1) {
        ASSERT_NEAR(alphaAt(twice, x, y), single, 3.0 / 255) << x << "," << y;
      }
    }
}

// Cut by the clip on every side, the pixels left are those of the whole drawing.
TEST(SpanFiller, ClippingKeepsThePixelsInsideAsTheyWere) {
  std::vector<Point> star = ellipse(40, 40, 50, 35, 7);
  rt::Canvas whole = fillOn(80, 80, {star});
  rt::PixelBox clip{13, 9, 61, 57};
  rt::Canvas clipped = fillOn(80, 80, {star}, true, clip);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) {
      bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
      ASSERT_NEAR(alphaAt(clipped, x, y), inside ? alphaAt(whole, x, y) : 0, 1.5 / 255)
          << x << "," << y;
    }
}

TEST(SpanFiller, WithoutAntialiasingPixelsAreInOrOut) {
  rt::Canvas hard = fillOn(100, 80, {ellipse(50, 40, 33.3, 21.7, 64)}, false);
  for (std::uint32_t p : hard.image().pixels) ASSERT_TRUE(p >> 24 == 0 || p >> 24 == 255);
  EXPECT_NEAR(inkOf(hard), M_PI * 33.3 * 21.7, 40);
}

// Far-off, huge and not-a-number corners draw what is on the canvas and end at once.
TEST(SpanFiller, WildCoordinatesStayBounded) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  rt::Canvas huge =
      fillOn(64, 48, {{{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {-1e300, 1e300}}});
  EXPECT_EQ(inkOf(huge), 64 * 48);
  rt::Canvas bad =
      fillOn(64, 48, {{{nan, 0}, {30, 40}, {10, 40}}, {{-5e9, 10}, {5e9, 12}, {0, 20}}});
  EXPECT_LE(inkOf(bad), 64 * 48);
}

// A line's outline fills its width along the path, round joints and ends included, whether
// the path is closed, open, curved or sharply bent.
TEST(StrokePath, TheOutlineCoversTheLineOnce) {
  struct Case {
    std::string name;
    std::vector<Point> path;
    bool closed;
    double width, area;
  };
  std::vector<Point> ring = ellipse(60, 40, 25, 25, 48);
  double ringSide = 2 * 25 * std::sin(M_PI / 48);
  const std::vector<Case> cases = {
      {"ring", ring, true, 4, 48 * ringSide * 4},
      {"open bend with round ends",
       {{20, 20}, {100, 20}, {100, 70}},
       false,
       6,
       130 * 6 + M_PI * 9 + M_PI * 9 / 4 - 9},
      {"thin zigzag",
       {{10, 10}, {40, 60}, {70, 10}, {100, 60}},
       false,
       0.8,
       3 * std::hypot(30, 50) * 0.8},
  };
  for (const Case& c : cases) {
    rt::Outlines o;
    rt::strokePath(c.path, c.closed, c.width, 1, o);
    ASSERT_EQ(o.sizes.size(), 1u) << c.name;
    rt::Canvas canvas = fillOn(120, 80, {o.points});
    EXPECT_NEAR(inkOf(canvas), c.area, 0.03 * c.area) << c.name;
  }
}

}  // namespace
