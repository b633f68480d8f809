#include <gtest/gtest.h>

#include <vector>

#include "levels/Level1Rules.h"
#include "runtime/core/Number.h"

namespace {

using levels::level1::BeatenWait;

// The wait for the beaten enemy: the first case that holds, with what it writes.
TEST(Level1Rules, TheWaitForTheBeatenEnemyTakesTheFirstCaseThatHolds) {
  struct Case {
    const char* what;
    double act, falling, timer, timer2;
    BeatenWait answer;
    double timerAfter, timer2After;
  };
  const std::vector<Case> cases = {
      {"the fight is on", 1, 1, 3, 20, BeatenWait::fighting, 20, 20},
      {"the fight was lost", 3, 1, 0, 0, BeatenWait::fighting, 20, 0},
      {"the beaten enemy is in the air", 2, 2, 5, 7, BeatenWait::inAir, 20, 7},
      {"resting, counting", 2, 1, 20, 20, BeatenWait::settling, 19, 20},
      {"timer out, timer2 counts", 2, 1, 0, 20, BeatenWait::lastLook, 0, 19},
      {"both out: the marker", 2, 1, 0, 0, BeatenWait::marker, 0, 0},
      {"timer2 spent stays spent after a frame in the air", 2, 1, 0, 0, BeatenWait::marker, 0, 0},
      {"a NaN timer is not above 0", 2, 1, rt::NaN, 0, BeatenWait::marker, rt::NaN, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double timer = c.timer;
    double timer2 = c.timer2;
    EXPECT_EQ(levels::level1::beatenWait(c.act, c.falling, timer, timer2), c.answer);
    if (rt::isNaN(c.timerAfter))
      EXPECT_TRUE(rt::isNaN(timer));
    else
      EXPECT_EQ(timer, c.timerAfter);
    EXPECT_EQ(timer2, c.timer2After);
  }
}

// From the grab: 20 resting frames, 20 more of timer2, then the marker phase; a frame in the
// air on the way brings back 20 frames of timer but never timer2.
TEST(Level1Rules, TheMarkerPhaseFollowsFortyRestingFrames) {
  double timer = 20;
  double timer2 = 20;
  int frames = 0;
  while (levels::level1::beatenWait(2, 1, timer, timer2) != BeatenWait::marker) ++frames;
  EXPECT_EQ(frames, 40);

  levels::level1::beatenWait(2, 2, timer, timer2);  // one frame in the air
  frames = 0;
  while (levels::level1::beatenWait(2, 1, timer, timer2) != BeatenWait::marker) ++frames;
  EXPECT_EQ(frames, 20);
}

// The ride from the grab's speed 0: 250 accelerating frames to full speed, the rumble once in
// the 57th (speed 44.8 before its addition), the strip wrapping within one repeat below -1866.
TEST(Level1Rules, TheRideReachesFullSpeedIn250FramesWithOneRumble) {
  levels::level1::Ride ride{0, -2500};
  std::vector<int> rumbles;
  int frame = 0;
  levels::level1::RideFrame step;
  do {
    ++frame;
    double before = ride.speed;
    step = levels::level1::rideStep(ride);
    if (step.rumble) {
      rumbles.push_back(frame);
      EXPECT_NEAR(before, 44.8, 1e-9);
    }
    if (!step.fullSpeed) {
      EXPECT_LT(ride.stripX, -1866);
      EXPECT_GE(ride.stripX, -1866 - 928);
    }
  } while (!step.fullSpeed && frame < 1000);
  EXPECT_EQ(frame, 250);
  EXPECT_EQ(rumbles, std::vector<int>{57});
  EXPECT_GE(ride.speed, 200);
  EXPECT_LT(ride.speed, 200.8);
}

// At full speed the strip no longer wraps; the crash sets it to -340 whatever the step overshot,
// and the spring-back eases it a fifth of the way to -962 a frame.
TEST(Level1Rules, TheCrashStopsTheStripAtTheBuildingAndItSpringsBack) {
  levels::level1::Ride ride{200.2, -2000};
  int frames = 1;
  while (!levels::level1::crashStep(ride)) ++frames;
  EXPECT_EQ(frames, 9);  // -2000 + 9 x 200.2 = -198.2, beyond -340
  EXPECT_EQ(ride.stripX, -340);

  levels::level1::Ride atEdge{10, -350};
  EXPECT_FALSE(levels::level1::crashStep(atEdge));  // exactly -340 is not past it
  EXPECT_EQ(atEdge.stripX, -340);

  EXPECT_DOUBLE_EQ(levels::level1::springBack(-340), -340 + (-962 + 340) * 0.2);
  double x = -340;
  for (int i = 0; i < 200; ++i) x = levels::level1::springBack(x);
  EXPECT_NEAR(x, -962, 1e-9);
}

}  // namespace
