/*
 * Checks that the drawing API records each call as a shape description in call order, using the
 * fill and line styles in force at the time. It also checks that paths become open lines or filled
 * polygons, and that drawn shapes count toward a sprite's size and hit tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"

namespace {

// Copies every shape that visitShapes reports, in the order reported, so the tests can index them.
std::vector<rt::ShapeDesc> shapesOf(const rt::Graphics& g) {
  std::vector<rt::ShapeDesc> out;
  g.visitShapes([&](const rt::ShapeDesc& s) { out.push_back(s); });
  return out;
}

TEST(Graphics, DrawsBoxesAndEllipsesWithTheCurrentFillAndLine) {
  rt::Graphics g;
  g.lineStyle(2, 0x112233, 0.5);
  g.beginFill(0xff0000, 0.25);
  g.drawRect(10, 10, -20, 30);  // a negative width reaches left of x
  g.drawRoundRect(0, 0, 40, 20, 10);
  g.endFill();
  g.drawCircle(5, 5, 5);                 // no fill: outline only
  g.drawEllipse(std::nan(""), 0, 1, 1);  // ignored
  auto s = shapesOf(g);
  ASSERT_EQ(s.size(), 3u);
  // The rect starts at x 10 with width -20, so it is stored as x -10 and width 20.
  EXPECT_EQ(s[0].x, -10);
  EXPECT_EQ(s[0].width, 20);
  EXPECT_TRUE(s[0].fill);
  EXPECT_EQ(s[0].color, 0xff0000u);
  EXPECT_EQ(s[0].alpha, 0.25);
  EXPECT_EQ(s[0].stroke, 0x112233u);
  EXPECT_EQ(s[0].strokeWidth, 2);
  EXPECT_EQ(s[0].strokeAlpha, 0.5);
  // The corner argument 10 comes back as radius 5.
  EXPECT_EQ(s[1].radius, 5);
  // The NaN ellipse adds nothing, so the circle is the third shape.
  EXPECT_EQ(s[2].kind, rt::ShapeDesc::Kind::ellipse);
  EXPECT_FALSE(s[2].fill);
  // A circle at centre 5 with radius 5 is stored as an ellipse whose box starts at x 0 and is 10
  // wide.
  EXPECT_EQ(s[2].x, 0);
  EXPECT_EQ(s[2].width, 10);
  g.clear();
  EXPECT_TRUE(shapesOf(g).empty());
}

TEST(Graphics, PathsBecomeFilledPolygonsOrOpenLines) {
  rt::Graphics g;
  g.lineTo(10, 0);  // nothing drawn: no fill and no line yet
  g.lineStyle(1);
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.beginFill(0x00ff00);  // ends the line
  g.moveTo(0, 0);
  g.lineTo(10, 0);
  g.lineTo(10, 10);  // still being drawn, shown already
  auto s = shapesOf(g);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FALSE(s[0].closed);
  EXPECT_FALSE(s[0].fill);
  EXPECT_EQ(s[0].points.size(), 2u);
  EXPECT_TRUE(s[1].closed);
  EXPECT_TRUE(s[1].fill);
  EXPECT_EQ(s[1].points.size(), 3u);
}

TEST(Graphics, DrawingCountsForBoundsAndHits) {
  auto sprite = std::make_shared<rt::Sprite>();
  sprite->graphics().beginFill(0);
  sprite->graphics().drawCircle(100, 100, 50);
  sprite->setX(10);
  // The width is the circle's diameter, 100, and moving the sprite does not change it.
  EXPECT_EQ(sprite->width(), 100);
  EXPECT_TRUE(sprite->hitTestPoint(110, 100, true));
  // The point (65, 55) lies about 57 from the centre (100, 100), beyond the radius of 50.
  EXPECT_FALSE(sprite->hitTestPoint(65, 55, true));  // outside the circle, inside its box
  rt::Shape shape;
  shape.graphics().beginFill(0);
  shape.graphics().drawRect(0, 0, 30, 40);
  EXPECT_EQ(shape.height(), 40);
}

}  // namespace
