#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "levels/Level6Rules.h"
#include "runtime/core/Number.h"

namespace {

using levels::level6::WatcherPose;

void expectPose(const WatcherPose& pose, const WatcherPose& expected) {
  EXPECT_NEAR(pose.boxxX, expected.boxxX, 1e-9);
  EXPECT_NEAR(pose.boxxY, expected.boxxY, 1e-9);
  EXPECT_NEAR(pose.boxxRotation, expected.boxxRotation, 1e-9);
  EXPECT_NEAR(pose.mouthX, expected.mouthX, 1e-9);
  EXPECT_NEAR(pose.mouthY, expected.mouthY, 1e-9);
  EXPECT_NEAR(pose.mouthRotation, expected.mouthRotation, 1e-9);
}

// The targets follow the direction normalised by |dx| + |dy|, not by the straight length.
TEST(Level6Rules, AWatcherLooksTowardTheWatchedClip) {
  struct Case {
    const char* what;
    double distX, distY;
    WatcherPose targets;
  };
  const std::vector<Case> cases = {
      {"level, to the right", 250, 0, {6, 0, 16, 4, 5, 8}},
      {"level, to the left", -3, 0, {-6, 0, -16, -4, 5, -8}},
      {"diagonally down to the right", 40, 40, {3, 3, 8, 2, 7, 4}},
      {"diagonally up to the left", -40, -40, {-3, -3, -8, -2, 3, -4}},
      {"straight above", 0, -90, {0, -6, 0, 0, 1, 0}},
      {"three to one", 300, -100, {4.5, -1.5, 12, 3, 4, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto targets = levels::level6::watcherTargets(c.distX, c.distY);
    ASSERT_TRUE(targets);
    expectPose(*targets, c.targets);
  }
}

// The watched clip on the watcher itself has no direction: no targets, so the parts keep what
// they have instead of taking 0 / 0.
TEST(Level6Rules, AWatcherOnTheWatchedPointKeepsItsParts) {
  EXPECT_FALSE(levels::level6::watcherTargets(0, 0));
  EXPECT_FALSE(levels::level6::watcherTargets(-0.0, 0));
  EXPECT_FALSE(levels::level6::watcherTargets(rt::NaN, 4));
  EXPECT_FALSE(levels::level6::watcherTargets(std::numeric_limits<double>::infinity(), 4));
}

// A tenth of the remaining way each frame: never in one frame, close after many.
TEST(Level6Rules, WatcherPartsSettleGradually) {
  const WatcherPose target{6, 0, 16, 4, 5, 8};
  WatcherPose pose;
  pose = levels::level6::easeWatcher(pose, target);
  expectPose(pose, {0.6, 0, 1.6, 0.4, 0.5, 0.8});
  for (int frame = 1; frame < 400; ++frame) pose = levels::level6::easeWatcher(pose, target);
  expectPose(pose, target);
}

TEST(Level6Rules, ASlamIsAFastDownStrokeAtTheSpot) {
  struct Case {
    const char* what;
    double fingerSpeedY, distance;
    bool slam;
  };
  const std::vector<Case> cases = {
      {"30 down, on the spot", 30, 0, true},  {"fast, at the edge", 75, 80, true},
      {"just too slow", 29.9, 10, false},     {"upward", -60, 10, false},
      {"fast but outside", 60, 80.01, false}, {"no speed", rt::NaN, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(levels::level6::isSlam(c.fingerSpeedY, c.distance), c.slam);
  }
}

// The counter starts at 1: 0.5, 1, 1.5, 2 between slams; the fourth slam makes 5 and breaks.
TEST(Level6Rules, TheCrackGrowsWithTheSlamsAndBreaksAtFive) {
  const std::vector<double> scales = {0.5, 1, 1.5, 2};
  for (double count = 1; count <= 4; ++count) {
    EXPECT_EQ(levels::level6::crackScale(count), scales[static_cast<std::size_t>(count) - 1]);
    EXPECT_FALSE(levels::level6::cracksBreak(count));
  }
  EXPECT_TRUE(levels::level6::cracksBreak(5));
  EXPECT_TRUE(levels::level6::cracksBreak(6));
}

}  // namespace
