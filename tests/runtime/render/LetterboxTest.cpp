/*
 * Checks how an 800 by 480 stage is scaled to fit any output size, centred, with bars on the sides
 * that are left over. It also checks that output pixels map back to stage points, and that points
 * falling in a bar can be detected and clamped onto the stage.
 */
#include <gtest/gtest.h>

#include "runtime/render/Letterbox.h"

namespace {

TEST(Letterbox, FitsTheStageCentredWithBarsWhereTheShapeDiffers) {
  struct Case {
    int outW, outH;
    rt::Letterbox expected;
  };
  const Case cases[] = {
      {800, 480, {0, 0, 800, 480}},     // exact
      {1600, 960, {0, 0, 1600, 960}},   // scaled
      {1000, 400, {166, 0, 667, 400}},  // wide: bars left and right
      {600, 600, {0, 120, 600, 360}},   // tall: bars above and below
      {0, 0, {0, 0, 1, 1}},             // minimised: never empty
  };
  for (const auto& c : cases) {
    rt::Letterbox box = rt::Letterbox::fit(c.outW, c.outH);
    EXPECT_EQ(box.x, c.expected.x) << c.outW << "x" << c.outH;
    EXPECT_EQ(box.y, c.expected.y) << c.outW << "x" << c.outH;
    EXPECT_EQ(box.width, c.expected.width) << c.outW << "x" << c.outH;
    EXPECT_EQ(box.height, c.expected.height) << c.outW << "x" << c.outH;
  }
}

TEST(Letterbox, MapsOutputPixelsToStagePoints) {
  rt::Letterbox box = rt::Letterbox::fit(600, 600);
  rt::Point centre = box.toStage(300, 300);
  // (300 - 0) / 0.75 = 400 and (300 - 120) / 0.75 = 240.
  EXPECT_DOUBLE_EQ(centre.x, 400);
  EXPECT_DOUBLE_EQ(centre.y, 240);
  rt::Point corner = box.toStage(600, 480);
  EXPECT_DOUBLE_EQ(corner.x, 800);
  EXPECT_DOUBLE_EQ(corner.y, 480);
  // Output y 50 is above the bar edge at 120, so it maps to a negative stage y.
  rt::Point inBar = box.toStage(10, 50);
  EXPECT_FALSE(rt::Letterbox::onStage(inBar));
  rt::Point clamped = rt::Letterbox::clampToStage(inBar);
  EXPECT_DOUBLE_EQ(clamped.y, 0);
  EXPECT_TRUE(rt::Letterbox::onStage(clamped));
}

}  // namespace
