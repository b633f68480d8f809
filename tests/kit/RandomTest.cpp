#include <gtest/gtest.h>

#include <vector>

#include "kit/Random.h"
#include "tests/support/TestRuntime.h"

namespace {

// roll(k) is random x k + 1 rounded halves up: the draws at the edges of each band.
TEST(Roll, RoundsHalvesUp) {
  zt::TestRuntime runtime;
  struct Case {
    double k, random, result;
  };
  const std::vector<Case> cases = {
      {2, 0, 1},      {2, 0.2499, 1}, {2, 0.25, 2}, {2, 0.7499, 2}, {2, 0.75, 3},
      {2, 0.9999, 3}, {3, 0.1666, 1}, {3, 0.5, 3},  {3, 0.8334, 4},
  };
  for (const Case& c : cases) {
    runtime.runtime().random().script({c.random});
    EXPECT_EQ(kit::roll(c.k), c.result) << "roll(" << c.k << ") at " << c.random;
  }
}

}  // namespace
