#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/Countdown.h"
#include "runtime/core/Number.h"

namespace {

TEST(Countdown, LowersATimerAboveZeroAndAnswersAtZeroOrBelow) {
  struct Case {
    double timer;
    bool exits;
    double after;
  };
  for (const Case& c : {Case{3, false, 2}, Case{1, false, 0}, Case{0.5, false, -0.5},
                        Case{0, true, 0}, Case{-2, true, -2}}) {
    double timer = c.timer;
    EXPECT_EQ(kit::countdown(timer), c.exits) << c.timer;
    EXPECT_EQ(timer, c.after) << c.timer;
  }
  // A timer never written (NaN) is not above 0: the stade leaves at once.
  double unset = rt::NaN;
  EXPECT_TRUE(kit::countdown(unset));
  EXPECT_TRUE(std::isnan(unset));
}

// "Game Over" shows for 150 frames: calls 1..150 count, the 151st leaves.
TEST(Countdown, ACountdownOfTAnswersOnTheCallAfterTCalls) {
  double timer = 150;
  int calls = 0;
  while (!kit::countdown(timer)) ++calls;
  EXPECT_EQ(calls, 150);
}

// A small level script: stade 1 counts 2, then stades 2 and 3 (countdowns of 0) pass in the
// same call into stade 4, which counts 3 and ends in stade 5. Frozen calls do not run it.
struct TinyLevel {
  double stade = 1;
  double timer = 2;
  std::vector<double> seen;  // the stades whose block ran, in order, this call

  void prog(bool frozen) {
    seen.clear();
    if (frozen) return;  // the caller's pause gate
    kit::Stades script{stade, timer};
    if (script.at(1)) {
      seen.push_back(1);
      if (script.countdown()) script.go(2, 0);
    }
    if (script.at(2)) {
      seen.push_back(2);
      if (script.countdown()) script.go(3, 0);
    }
    if (script.at(3)) {
      seen.push_back(3);
      if (script.countdown()) script.go(4, 3);
    }
    if (script.at(4)) {
      seen.push_back(4);
      if (script.countdown()) script.go(5, 0);
    }
  }
};

TEST(Stades, ZeroCountdownsChainInOneCallAndFrozenCallsDoNotCount) {
  TinyLevel level;
  level.prog(false);  // 2 -> 1
  level.prog(false);  // 1 -> 0
  level.prog(true);   // frozen: nothing moves
  EXPECT_EQ(level.stade, 1);
  EXPECT_EQ(level.timer, 0);
  level.prog(false);  // stade 1 leaves; 2 and 3 pass; 4 counts its first call (3 -> 2)
  EXPECT_EQ(level.seen, (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(level.stade, 4);
  EXPECT_EQ(level.timer, 2);
  // The countdown of 3 started in that call leaves 3 calls later.
  level.prog(false);
  level.prog(true);
  level.prog(false);
  EXPECT_EQ(level.stade, 4);
  level.prog(false);
  EXPECT_EQ(level.stade, 5);
  EXPECT_EQ(level.seen, (std::vector<double>{4}));
}

}  // namespace
