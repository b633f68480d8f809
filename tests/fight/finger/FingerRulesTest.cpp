/*
 * Table-driven checks of the pure fight rules: which enemy states allow a bash, the swipe speed
 * sums for a blow and a shake, the angle from one point to another in degrees, and a value that is
 * only ever raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fight/FightMath.h"
#include "fight/finger/FingerRules.h"

namespace {

TEST(FingerRules, WhoCanBeBashed) {
  struct Case {
    double knocked, reloading, blocking, lvl, wp;
    bool bashable;
  };
  // Each row changes one input from a refused base of all 1s, level 1 and no item: a 2 in any
  // state, level 7 or item 3 allows the bash, item 4 does not.
  const std::vector<Case> cases = {
      {1, 1, 1, 1, 0, false}, {2, 1, 1, 1, 0, true}, {1, 2, 1, 1, 0, true},  {1, 1, 2, 1, 0, true},
      {1, 1, 1, 7, 0, true},  {1, 1, 1, 1, 3, true}, {1, 1, 1, 1, 4, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fight::bashable(c.knocked, c.reloading, c.blocking, c.lvl, c.wp), c.bashable)
        << c.knocked << c.reloading << c.blocking << " level " << c.lvl << " item " << c.wp;
}

// Swipe speed sums at the thresholds: 15 for a blow, 25 (a shake of 5) to weaken a hold.
TEST(FingerRules, BlowAndShakeThresholds) {
  struct Case {
    double x, y;
    bool blow, shaking;
  };
  const std::vector<Case> cases = {
      {14.9, 0, false, false}, {-15, 0, true, false},     {10, -5, true, false},
      {24.9, 0, true, false},  {-12.5, 12.5, true, true}, {0, 25, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(fight::isBlow(c.x, c.y), c.blow);
    EXPECT_EQ(fight::isShaking(fight::shakeOf(c.x, c.y)), c.shaking);
  }
}

// Angles from A to B in degrees, as the fight writes them into rotations.
TEST(FightMath, AnglesFromOnePointToAnother) {
  struct Case {
    double ax, ay, bx, by, degrees;
  };
  // Down is positive y yet reads as past 180: (0, 100) gives 270, (0, -100) gives 90.
  const std::vector<Case> cases = {
      {0, 0, 100, 0, 0},      {0, 0, 100, 100, 45}, {0, 0, -100, 0, 180},
      {0, 0, -100, 100, 135}, {0, 0, 0, 100, 270},  {0, 0, 0, -100, 90},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(fight::angleFrom(c.ax, c.ay, c.bx, c.by), c.degrees) << c.bx << ", " << c.by;
  EXPECT_TRUE(std::isnan(fight::angleFrom(5, 5, 5, 5)));
}

TEST(FightMath, ARequestIsOnlyRaised) {
  double hited = 0;
  fight::raiseTo(hited, 10);
  fight::raiseTo(hited, 20);
  // Lower than the 20 already held, so it is ignored.
  fight::raiseTo(hited, 0.2);
  EXPECT_EQ(hited, 20);
}

}  // namespace
