#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

// Drawing by code on a Shape or a Sprite: fills, outlines, rectangles, ellipses and paths. What
// is drawn becomes shapes of the object (drawn, counted for bounds and hit tests).
class Graphics {
 public:
  // A NaN thickness turns the outline off.
  void lineStyle(double thickness = std::numeric_limits<double>::quiet_NaN(),
                 std::uint32_t color = 0, double alpha = 1);
  void beginFill(std::uint32_t color, double alpha = 1);
  void endFill();
  void clear();

  void drawRect(double x, double y, double width, double height);
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
  // A rectangle with its own radius at each corner (0: square), as one polygon.
  void drawRoundRectComplex(double x, double y, double width, double height, double topLeft,
                            double topRight, double bottomLeft, double bottomRight);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);
  void moveTo(double x, double y);
  void lineTo(double x, double y);

  const std::vector<ShapeDesc>& shapes() const { return shapes_; }
  // Everything drawn so far, the path in progress included.
  void visitShapes(ShapeVisitor fn) const;

 private:
  ShapeDesc styled(ShapeDesc::Kind kind) const;
  std::optional<ShapeDesc> pathShape() const;
  void closePath();

  bool filling_ = false;
  std::uint32_t fillColor_ = 0;
  double fillAlpha_ = 1;
  double lineWidth_ = 0;  // 0: no outline
  std::uint32_t lineColor_ = 0;
  double lineAlpha_ = 1;
  std::vector<std::pair<double, double>> path_;
  std::vector<ShapeDesc> shapes_;
};

}  // namespace rt
