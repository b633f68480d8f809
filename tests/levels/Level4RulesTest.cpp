#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levels/Level4Rules.h"
#include "runtime/core/Number.h"

namespace {

using levels::level4::RocketSteering;
using levels::level4::steerRocket;

// One frame of steering: the wanted velocity points at the finger with |x| + |y| = 33, the
// velocity moves 0.6 toward it on each axis, the nose points at the finger.
TEST(Level4Rules, TheRocketSteersTowardTheFingerByItsHandling) {
  struct Case {
    const char* what;
    double distX, distY, speedX, speedY;
    RocketSteering after;
  };
  const std::vector<Case> cases = {
      {"straight right from rest", 300, 0, 0, 0, {300, 33, 0, 0.6, 0, 0}},
      {"straight left from rest", -300, 0, 0, 0, {300, -33, 0, -0.6, 0, -180}},
      {"straight down: atan of +inf less 180", 0, 200, 0, 0, {200, 0, 33, 0, 0.6, -90}},
      {"straight up", 0, -200, 0, 0, {200, 0, -33, 0, -0.6, -270}},
      {"diagonal down-right", 100, 100, 0, 0, {200, 16.5, 16.5, 0.6, 0.6, 45}},
      {"diagonal up-left", -100, -100, 5, 5, {200, -16.5, -16.5, 4.4, 4.4, 45 - 180}},
      // 33 - 0.3 < 33: raised to 33.3, then above it and lowered again: both steps fire.
      {"near the wanted value both steps cancel", 300, 0, 32.7, 0, {300, 33, 0, 32.7, 0, 0}},
      {"above the wanted value it slows", 300, 0, 40, 0, {300, 33, 0, 39.4, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RocketSteering s = steerRocket(c.distX, c.distY, 33, 0.6, c.speedX, c.speedY, 7, 8, 12);
    EXPECT_DOUBLE_EQ(s.distTot, c.after.distTot);
    EXPECT_DOUBLE_EQ(s.wantedX, c.after.wantedX);
    EXPECT_DOUBLE_EQ(s.wantedY, c.after.wantedY);
    EXPECT_NEAR(s.speedX, c.after.speedX, 1e-12);
    EXPECT_NEAR(s.speedY, c.after.speedY, 1e-12);
    EXPECT_DOUBLE_EQ(s.rotation, c.after.rotation);
  }
}

// A rocket right on the finger has no direction: nothing becomes NaN, the last velocity,
// wanted velocity and rotation stay.
TEST(Level4Rules, ARocketOnTheFingerKeepsItsLastSpeedAndRotation) {
  RocketSteering s = steerRocket(0, 0, 33, 0.6, -4, 9, -20, 13, 37);
  EXPECT_EQ(s.distTot, 0);
  EXPECT_EQ(s.speedX, -4);
  EXPECT_EQ(s.speedY, 9);
  EXPECT_EQ(s.wantedX, -20);
  EXPECT_EQ(s.wantedY, 13);
  EXPECT_EQ(s.rotation, 37);
  // A finger position that is not a number steers nothing either.
  RocketSteering lost = steerRocket(rt::NaN, 5, 33, 0.6, 1, 2, 3, 4, 5);
  EXPECT_EQ(lost.speedX, 1);
  EXPECT_EQ(lost.speedY, 2);
  EXPECT_EQ(lost.rotation, 5);
}

// Held straight ahead the rocket gains 0.6 a frame and settles at its wanted 33.
TEST(Level4Rules, ARocketFlyingStraightSettlesAtItsWantedSpeed) {
  double speedX = 0;
  for (int frame = 0; frame < 100; ++frame)
    speedX = steerRocket(1000, 0, 33, 0.6, speedX, 0, 0, 0, 0).speedX;
  EXPECT_NEAR(speedX, 33, 0.6);
}

TEST(Level4Rules, TheJetHitCountdownCountsOnlyFramesAwayFromTheJet) {
  using levels::level4::canHitJetAfter;
  EXPECT_EQ(canHitJetAfter(50, 100), 50);  // within 100: no count
  EXPECT_EQ(canHitJetAfter(50, 100.5), 49);
  EXPECT_EQ(canHitJetAfter(0, 300), 0);  // never below 0
}

TEST(Level4Rules, ABashNeedsASpeedOf40WithinReachOfTheJet) {
  using levels::level4::bashes;
  struct Case {
    const char* what;
    double speedX, speedY, distance;
    bool bash;
  };
  const std::vector<Case> cases = {
      {"exactly 40, at reach", 40, 0, 100, true},
      {"39.9", 39.9, 0, 50, false},
      {"split over both axes, backward", -25, 15, 10, true},
      {"fast but too far", 80, 0, 100.01, false},
      {"no speed reading", rt::NaN, 50, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bashes(c.speedX, c.speedY, c.distance), c.bash);
  }
}

// The falling pose's frame follows the clouds' speed a tenth at a time, within 1..100.
TEST(Level4Rules, TheEndingFrameFollowsTheCloudsSpeed) {
  using levels::level4::endingFrame;
  EXPECT_EQ(endingFrame(0.03), 1);   // 0.3 rounds to 0, raised to 1
  EXPECT_EQ(endingFrame(0.15), 2);   // 1.5 rounds up
  EXPECT_EQ(endingFrame(9.03), 90);  // the last frame of the ending
  EXPECT_EQ(endingFrame(12), 100);
  EXPECT_EQ(endingFrame(rt::NaN), 1);
}

}  // namespace
