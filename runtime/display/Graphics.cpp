/*
 * Records drawing calls as ShapeDesc values, each taking the fill and line style current at the
 * time it is drawn. A path from moveTo and lineTo stays pending in path_ until a style change,
 * endFill, another shape or a new moveTo closes it into shapes_. visitShapes also reports the
 * pending path, without closing it. Calls with a non-finite coordinate or size draw nothing.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
double opacity(double a) {
  // NaN counts as opaque; other values clamp, so 1.5 gives 1.
  return std::isnan(a) ? 1 : std::clamp(a, 0.0, 1.0);
}
bool finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
}  // namespace

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
  // The pending path is closed first, so it keeps the style it was drawn with.
  closePath();
  // A thickness of 0 is a hairline.
  lineWidth_ = std::isnan(thickness) ? 0 : std::max(thickness, 1.0);
  // Only the RGB bits are kept; opacity comes from alpha.
  lineColor_ = color & 0xffffff;
  lineAlpha_ = opacity(alpha);
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  closePath();
  filling_ = true;
  fillColor_ = color & 0xffffff;
  fillAlpha_ = opacity(alpha);
}

void Graphics::endFill() {
  closePath();
  filling_ = false;
}

void Graphics::clear() {
  // The pending path is dropped without becoming a shape; colours and alphas stay as they were.
  path_.clear();
  shapes_.clear();
  filling_ = false;
  lineWidth_ = 0;
}

ShapeDesc Graphics::styled(ShapeDesc::Kind kind) const {
  ShapeDesc s;
  s.kind = kind;
  s.fill = filling_;
  s.color = fillColor_;
  s.alpha = fillAlpha_;
  s.stroke = lineColor_;
  s.strokeWidth = lineWidth_;
  s.strokeAlpha = lineAlpha_;
  return s;
}

void Graphics::drawRect(double x, double y, double width, double height) {
  drawRoundRect(x, y, width, height, 0, 0);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
  if (!finite({x, y, width, height})) return;
  closePath();
  ShapeDesc s = styled(ShapeDesc::Kind::rect);
  // A negative size draws the box on the other side of the corner.
  s.x = std::min(x, x + width);
  s.y = std::min(y, y + height);
  s.width = std::abs(width);
  s.height = std::abs(height);
  // Without ellipseHeight the width alone sets the corner, otherwise the smaller of the two; 20
  // and 10 give a radius of 5.
  double corner = std::isnan(ellipseHeight) ? ellipseWidth : std::min(ellipseWidth, ellipseHeight);
  s.radius = std::isfinite(corner) && corner > 0 ? corner / 2 : 0;
  shapes_.push_back(s);
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                                    double topRight, double bottomLeft, double bottomRight) {
  if (!finite({x, y, width, height})) return;
  closePath();
  double w = std::abs(width), h = std::abs(height);
  x = std::min(x, x + width);
  y = std::min(y, y + height);
  auto radius = [&](double r) {
    // A radius is capped at half the width and half the height: 30 on a 40 x 100 box gives 20.
    return std::isfinite(r) && r > 0 ? std::min({r, w / 2, h / 2}) : 0.0;
  };
  ShapeDesc s = styled(ShapeDesc::Kind::polygon);
  s.closed = true;
  // A rounded corner adds kSteps + 1 points along a quarter arc; a square corner adds one point.
  constexpr int kSteps = 6;
  constexpr double kPi = 3.14159265358979323846;
  // Corners clockwise from the top left: centre of the arc and its start angle.
  auto corner = [&](double r, double cx, double cy, double start) {
    if (r == 0) {
      s.points.emplace_back(cx, cy);
      return;
    }
    for (int i = 0; i <= kSteps; ++i) {
      double a = start + (kPi / 2) * i / kSteps;
      s.points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
  };
  double tl = radius(topLeft), tr = radius(topRight), br = radius(bottomRight),
         bl = radius(bottomLeft);
  // With y growing downward, angle pi starts at the arc's left end and 1.5 pi at its top, so the
  // points run clockwise on screen.
  corner(tl, x + tl, y + tl, kPi);
  corner(tr, x + w - tr, y + tr, 1.5 * kPi);
  corner(br, x + w - br, y + h - br, 0);
  corner(bl, x + bl, y + h - bl, kPi / 2);
  shapes_.push_back(std::move(s));
}

void Graphics::drawCircle(double x, double y, double radius) {
  // A negative radius gives a negative size, which drawEllipse turns around its corner.
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
  if (!finite({x, y, width, height})) return;
  closePath();
  ShapeDesc s = styled(ShapeDesc::Kind::ellipse);
  s.x = std::min(x, x + width);
  s.y = std::min(y, y + height);
  s.width = std::abs(width);
  s.height = std::abs(height);
  shapes_.push_back(s);
}

void Graphics::moveTo(double x, double y) {
  if (!finite({x, y})) return;
  closePath();
  // A lone moveTo point never becomes a shape, because pathShape needs at least two points.
  path_.emplace_back(x, y);
}

void Graphics::lineTo(double x, double y) {
  if (!finite({x, y})) return;
  // A lineTo without a moveTo starts from the origin.
  if (path_.empty()) path_.emplace_back(0, 0);
  path_.emplace_back(x, y);
}

// The path drawn since the last move as a shape: a filled polygon while filling (closed back to
// its start), an open line otherwise.
std::optional<ShapeDesc> Graphics::pathShape() const {
  if (path_.size() < 2) return std::nullopt;
  ShapeDesc s = styled(ShapeDesc::Kind::polygon);
  s.points = path_;
  if (!filling_) {
    // An unfilled path with no outline would draw nothing.
    if (lineWidth_ <= 0) return std::nullopt;
    s.closed = false;
  } else if (s.points.size() < 3) {
    return std::nullopt;
  }
  return s;
}

void Graphics::closePath() {
  if (auto s = pathShape()) shapes_.push_back(std::move(*s));
  // The path is cleared even when it made no shape.
  path_.clear();
}

void Graphics::visitShapes(ShapeVisitor fn) const {
  for (const auto& s : shapes_) fn(s);
  // The pending path is built afresh on every visit and is not kept.
  if (auto s = pathShape()) fn(*s);
}

}  // namespace rt
