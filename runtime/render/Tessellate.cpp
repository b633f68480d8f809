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

double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool inTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0;
  bool pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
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

void triangulate(const std::vector<Point>& polygon, Triangles& out) {
  int base = static_cast<int>(out.points.size());
  std::vector<int> idx;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    if (!idx.empty()) {
      Point prev = polygon[idx.back()];
      if (prev.x == polygon[i].x && prev.y == polygon[i].y) continue;
    }
    idx.push_back(static_cast<int>(i));
  }
  if (idx.size() > 1 && polygon[idx.front()].x == polygon[idx.back()].x &&
      polygon[idx.front()].y == polygon[idx.back()].y)
    idx.pop_back();
  if (idx.size() < 3) return;
  out.points.insert(out.points.end(), polygon.begin(), polygon.end());

  double area = 0;
  for (std::size_t i = 0, j = idx.size() - 1; i < idx.size(); j = i++)
    area += polygon[idx[j]].x * polygon[idx[i]].y - polygon[idx[i]].x * polygon[idx[j]].y;
  if (area < 0) std::reverse(idx.begin(), idx.end());

  auto emit = [&](int a, int b, int c) {
    out.indices.insert(out.indices.end(), {base + a, base + b, base + c});
  };
  // The search for the next ear starts past the last one clipped, so a convex outline loses
  // every other corner in a pass: small triangles round the rim, not a fan of slivers from one
  // corner (a software renderer visits each triangle's whole bounding box).
  std::size_t start = 0;
  while (idx.size() > 3) {
    bool clipped = false;
    for (std::size_t k = 0; k < idx.size(); ++k) {
      std::size_t i = (start + k) % idx.size();
      int a = idx[(i + idx.size() - 1) % idx.size()], b = idx[i], c = idx[(i + 1) % idx.size()];
      Point pa = polygon[a], pb = polygon[b], pc = polygon[c];
      if (cross(pa, pb, pc) < 0) continue;  // reflex corner
      bool empty = true;
      for (int other : idx) {
        if (other == a || other == b || other == c) continue;
        Point po = polygon[other];
        if ((po.x == pa.x && po.y == pa.y) || (po.x == pb.x && po.y == pb.y) ||
            (po.x == pc.x && po.y == pc.y))
          continue;
        if (inTriangle(po, pa, pb, pc)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      emit(a, b, c);
      idx.erase(idx.begin() + static_cast<long>(i));
      start = i + 1;  // past c, which now stands at i
      clipped = true;
      break;
    }
    if (!clipped) break;  // crosses itself: fan the rest
  }
  for (std::size_t i = 1; i + 1 < idx.size(); ++i) emit(idx[0], idx[i], idx[i + 1]);
}

void strokePath(const std::vector<Point>& path, bool closed, double width, double detail,
                Triangles& out) {
  if (path.size() < 2 || !(width > 0)) return;
  double h = width / 2;
  std::size_t segments = closed ? path.size() : path.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    Point a = path[i], b = path[(i + 1) % path.size()];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len == 0) continue;
    double nx = -dy / len * h, ny = dx / len * h;
    int base = static_cast<int>(out.points.size());
    out.points.insert(
        out.points.end(),
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Round joints (and caps) where the line is wide enough on screen for gaps to show.
  if (h * detail < 1) return;
  for (const Point& p : path) {
    std::vector<Point> disc;
    addArc(disc, p.x, p.y, h, h, 0, 2 * M_PI, detail);
    disc.pop_back();
    triangulate(disc, out);
  }
}

}  // namespace rt
