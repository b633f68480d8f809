#include "runtime/render/Tessellate.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Segments for an arc of `radiusOnScreen` pixels sweeping `turns` of a full circle.
int arcSegments(double radiusOnScreen, double turns) {
  double n = std::ceil(2 * M_PI * std::max(radiusOnScreen, 0.0) * turns / 3.0);
  return static_cast<int>(std::clamp(n, 4.0 * turns + 2, 256.0 * turns + 2));
}

void addArc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from,
            double to, double detail) {
  int n = arcSegments(std::max(rx, ry) * detail, std::abs(to - from) / (2 * M_PI));
  for (int i = 0; i <= n; ++i) {
    double t = from + (to - from) * i / n;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
}

}  // namespace

std::vector<Point> shapeOutline(const ShapeDesc& s, double detail) {
  std::vector<Point> out;
  switch (s.kind) {
    case ShapeDesc::Kind::rect: {
      double r = std::min({s.radius, s.width / 2, s.height / 2});
      if (r <= 0) {
        out = {{s.x, s.y},
               {s.x + s.width, s.y},
               {s.x + s.width, s.y + s.height},
               {s.x, s.y + s.height}};
        break;
      }
      double x0 = s.x + r, x1 = s.x + s.width - r, y0 = s.y + r, y1 = s.y + s.height - r;
      addArc(out, x1, y0, r, r, -M_PI / 2, 0, detail);
      addArc(out, x1, y1, r, r, 0, M_PI / 2, detail);
      addArc(out, x0, y1, r, r, M_PI / 2, M_PI, detail);
      addArc(out, x0, y0, r, r, M_PI, 1.5 * M_PI, detail);
      break;
    }
    case ShapeDesc::Kind::ellipse: {
      double rx = s.width / 2, ry = s.height / 2;
      addArc(out, s.x + rx, s.y + ry, rx, ry, 0, 2 * M_PI, detail);
      out.pop_back();  // the end repeats the start
      break;
    }
    case ShapeDesc::Kind::polygon:
      for (auto [x, y] : s.points) out.push_back({x, y});
      break;
  }
  return out;
}

namespace {

// Points on the circle of radius h round c from the angle of `from`, sweeping `sweep` radians,
// the ends excluded.
void addTurn(std::vector<Point>& out, Point c, Point from, double sweep, double h, double detail) {
  int n = arcSegments(h * detail, std::abs(sweep) / (2 * M_PI));
  double start = std::atan2(from.y - c.y, from.x - c.x);
  for (int i = 1; i < n; ++i) {
    double t = start + sweep * i / n;
    out.push_back({c.x + h * std::cos(t), c.y + h * std::sin(t)});
  }
}

// The signed angle from u to v.
double turnOf(Point u, Point v) {
  return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

}  // namespace

void strokePath(const std::vector<Point>& path, bool closed, double width, double detail,
                Outlines& out) {
  std::vector<Point> p;
  for (const Point& q : path)
    if (p.empty() || q.x != p.back().x || q.y != p.back().y) p.push_back(q);
  if (closed && p.size() > 1 && p.front().x == p.back().x && p.front().y == p.back().y)
    p.pop_back();
  if (p.size() < 2 || !(width > 0)) return;
  double h = width / 2;
  // Joints and ends are round where the line is wide enough on the screen for that to show.
  bool round = h * detail >= 1;
  std::size_t n = p.size(), segments = closed ? n : n - 1;
  std::vector<Point> dir(segments), normal(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    Point a = p[i], b = p[(i + 1) % n];
    double len = std::hypot(b.x - a.x, b.y - a.y);
    dir[i] = {(b.x - a.x) / len, (b.y - a.y) / len};
    normal[i] = {-dir[i].y * h, dir[i].x * h};
  }
  // One side of the line, along the path: the offset ends of each segment; round the outside
  // of each joint, through the joint's centre on the inside (so the winding stays whole).
  auto side = [&](double sign) {
    std::vector<Point> pts;
    for (std::size_t k = 0; k < n; ++k) {
      bool hasIn = closed || k > 0, hasOut = closed || k + 1 < n;
      Point c = p[k];
      if (hasIn) {
        Point nIn = normal[(k + segments - 1) % segments];
        pts.push_back({c.x + sign * nIn.x, c.y + sign * nIn.y});
      }
      if (hasIn && hasOut) {
        Point nIn = normal[(k + segments - 1) % segments];
        double turn = turnOf(dir[(k + segments - 1) % segments], dir[k % segments]);
        bool outside = turn * sign < 0;
        if (outside && round) {
          addTurn(pts, c, {c.x + sign * nIn.x, c.y + sign * nIn.y}, turn, h, detail);
        } else if (!outside) {
          pts.push_back(c);
        }
      }
      if (hasOut) {
        Point nOut = normal[k % segments];
        pts.push_back({c.x + sign * nOut.x, c.y + sign * nOut.y});
      }
    }
    return pts;
  };
  std::vector<Point> left = side(1), right = side(-1);
  std::size_t before = out.points.size();
  out.points.insert(out.points.end(), left.begin(), left.end());
  if (closed) {
    // Both sides as one outline: round the left, over to the right and round it backwards;
    // the way over and back cancels out.
    out.points.push_back(left.front());
    out.points.insert(out.points.end(), right.rbegin(), right.rend());
    out.points.push_back(right.back());
  } else {
    Point end = p.back(), start = p.front();
    if (round) addTurn(out.points, end, left.back(), -M_PI, h, detail);
    out.points.insert(out.points.end(), right.rbegin(), right.rend());
    if (round) addTurn(out.points, start, right.front(), -M_PI, h, detail);
  }
  out.sizes.push_back(static_cast<int>(out.points.size() - before));
}

}  // namespace rt
