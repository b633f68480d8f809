/*
 * Checks the runtime's number helpers. round is floor(x + 0.5), so halves go toward positive
 * infinity. NaN compares unequal even to itself, which is why it needs isNaN. clampToInt returns
 * no value for NaN and pins infinities to the bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Number.h"

namespace {

TEST(Number, RoundIsFloorOfXPlusHalf) {
  struct Case {
    double x, rounded;
  };
  // -2.5 + 0.5 = -2 gives -2. 0.49999999999999994 + 0.5 rounds in double arithmetic to 1.0, so the
  // floor is 1.
  for (auto [x, rounded] : std::vector<Case>{{2.5, 3},
                                             {-2.5, -2},  // std::round would give -3
                                             {-0.5, 0},
                                             {0.49999999999999994, 1},  // floor(x + 0.5)
                                             {1.4, 1},
                                             {-1.6, -2},
                                             {1e300, 1e300}}) {
    EXPECT_EQ(rt::round(x), rounded) << x;
  }
  EXPECT_TRUE(std::isnan(rt::round(rt::NaN)));
  EXPECT_EQ(rt::round(INFINITY), INFINITY);
}

TEST(Number, NaNComparesFalse) {
  double unset = rt::NaN;
  EXPECT_FALSE(unset == 1 || unset < 1 || unset > 1 || unset == unset);
  EXPECT_TRUE(rt::isNaN(unset));
}

TEST(Number, ClampToIntNeverConvertsNaNOrInfinity) {
  EXPECT_EQ(rt::clampToInt(rt::NaN, 1, 10), std::nullopt);
  EXPECT_EQ(rt::clampToInt(INFINITY, 1, 10), 10);
  EXPECT_EQ(rt::clampToInt(-INFINITY, 1, 10), 1);
  EXPECT_EQ(rt::clampToInt(3.99, 1, 10), 3);
  // Finite values truncate toward zero, so -0.5 gives 0 rather than -1, and 3.99 gives 3.
  EXPECT_EQ(rt::clampToInt(-0.5, -3, 10), 0);
}

}  // namespace
