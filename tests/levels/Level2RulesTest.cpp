#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "levels/Level2Rules.h"

namespace {

using levels::level2::Climb;
using levels::level2::Scroll;
using levels::level2::Settle;
using levels::level2::Swing;

// With no shake the swing slows from 30 and passes 45 degrees in its 18th frame, where the
// speed turns round; it never comes to rest.
TEST(Level2Rules, TheSwingBouncesInItsEighteenthFrameAndNeverRests) {
  Swing swing;
  double rotation = 0;
  int bounce = 0;
  for (int frame = 1; frame <= 18 && bounce == 0; ++frame) {
    double before = swing.speed;
    levels::level2::swingStep(swing, 0, rotation);
    if ((before > 0) != (swing.speed > 0)) bounce = frame;
  }
  EXPECT_EQ(bounce, 18);
  EXPECT_LE(rotation, 45);

  double smallest = 1e9;
  double largest = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    levels::level2::swingStep(swing, 0, rotation);
    if (frame > 1000) {
      smallest = std::min(smallest, std::abs(swing.speed));
      largest = std::max(largest, std::abs(rotation));
    }
  }
  EXPECT_GT(largest, 0.2);  // a small sway remains
  EXPECT_GT(smallest, 0);
}

// The phases cycle (2, R) -> (1, L) -> (2, L) -> (1, R) -> (2, R); one step per turning point.
TEST(Level2Rules, TheSwingPhasesCycleThroughTheTurningPoints) {
  struct Case {
    const char* what;
    Swing before;
    double rotation;
    Swing after;
    double rotationAfter;
  };
  const std::vector<Case> cases = {
      // 1.1 x 0.9 = 0.99: at most 1 while slowing down on the right, so speeding up on the left
      {"R slows to the turn", {1.1, 2, 'R', 0}, 10, {-1, 1, 'L', 0}, 9.8},
      // speeding up on the left past the vertical: x 0.8 and slowing down
      {"L crosses the vertical", {-10, 1, 'L', 0}, 0, {-10 * 1.08 * 0.8, 2, 'L', 0}, -1.728},
      {"L slows to the turn", {-1.1, 2, 'L', 0}, -10, {1, 1, 'R', 0}, -9.8},
      {"R crosses the vertical", {10, 1, 'R', 0}, 0.5, {10 * 1.08 * 0.8, 2, 'R', 0}, 2.228},
      // speeding up, not yet past the vertical (rotation of the last frame): no turn
      {"R speeding up before the vertical", {5, 1, 'R', 0}, -3, {5.4, 1, 'R', 0}, -1.92},
      // beyond 45 the speed turns round and the rotation moves once more
      {"the bounce at 45", {20, 2, 'R', 0}, 44, {-18, 2, 'R', 0}, 44},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Swing swing = c.before;
    double rotation = c.rotation;
    levels::level2::swingStep(swing, 0, rotation);
    EXPECT_NEAR(swing.speed, c.after.speed, 1e-9);
    EXPECT_EQ(swing.stade, c.after.stade);
    EXPECT_EQ(swing.side, c.after.side);
    EXPECT_NEAR(rotation, c.rotationAfter, 1e-9);
  }
}

// A rise of the hub's shake above the level's copy kicks the swing by half the new value toward
// the side's direction, whatever the sign of the speed; a rise that stays below the copy does
// not; the copy decays by 0.3 a frame.
TEST(Level2Rules, AShakeAboveTheCopyKicksTheSwingOnce) {
  struct Case {
    const char* what;
    Swing before;
    double hubShake;
    double speedAfter;
    double copyAfter;
  };
  const std::vector<Case> cases = {
      {"R: toward positive", {-4, 2, 'R', 0}, 40, (-4 + 20) * 0.9, 39.7},
      {"L: toward negative", {4, 2, 'L', 0}, 40, (4 - 20) * 0.9, 39.7},
      {"a rise below the copy", {4, 2, 'R', 30}, 25, 4 * 0.9, 29.7},
      {"equal to the copy", {4, 2, 'R', 25}, 25, 4 * 0.9, 24.7},
      {"no shake at all", {4, 2, 'R', 0}, 0, 4 * 0.9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Swing swing = c.before;
    double rotation = 0;
    levels::level2::swingStep(swing, c.hubShake, rotation);
    EXPECT_NEAR(swing.speed, c.speedAfter, 1e-9);
    EXPECT_NEAR(swing.shake, c.copyAfter, 1e-9);
  }
}

TEST(Level2Rules, TheSettleWaitsNeedABeatenEnemyAtRest) {
  struct Case {
    const char* what;
    double act, speedX, speedY, timer;
    Settle answer;
    double timerAfter;
  };
  const std::vector<Case> cases = {
      {"not beaten", 1, 0, 0, 3, Settle::notBeaten, 150},
      {"lost", 3, 0, 0, 0, Settle::notBeaten, 150},
      {"moving", 2, 4, -1.5, 3, Settle::moving, 150},
      {"exactly 5 is at rest", 2, -2, 3, 3, Settle::counting, 2},
      {"settled", 2, 0, 0, 0, Settle::settled, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    double timer = c.timer;
    EXPECT_EQ(levels::level2::settleWait(c.act, c.speedX, c.speedY, timer), c.answer);
    EXPECT_EQ(timer, c.timerAfter);
  }
  // 150 resting frames, the marker in the 151st.
  double timer = 150;
  int frames = 1;
  while (levels::level2::settleWait(2, 0, 0, timer) != Settle::settled) ++frames;
  EXPECT_EQ(frames, 151);
}

// Stade 9: won in the 51st resting frame; a faster frame sets the countdown back to 50.
TEST(Level2Rules, TheThrownEnemyMustRestFiftyFrames) {
  double timer = 0;  // stade 9 starts with the timer stade 5 left
  EXPECT_FALSE(levels::level2::restedAfterThrow(-100, -300, timer));
  EXPECT_EQ(timer, 50);
  int frames = 0;
  while (!levels::level2::restedAfterThrow(1, 4, timer)) {
    ++frames;
    if (frames == 30) levels::level2::restedAfterThrow(6, 0, timer);  // moves again
  }
  EXPECT_EQ(frames, 30 + 50);  // 30 resting, one moving, 50 resting; the next frame wins
}

// The climb's wraps, frame by frame from the launch (which already runs stade 8: y 50): the
// first wrap in stade 8's 20th frame, later ones every 9 or 10 frames, right after a wrap y in
// (480, 530]; 29 floors and then the last (the wrap undone); stade 9 in the same frame
// (speedUp 48) starts above 1000 and stays at 1580 once it gets there.
TEST(Level2Rules, TheClimbWrapsThirtyTimesAndEndsAtTheTop) {
  Climb climb{0, levels::level2::kClimbSpeed, levels::level2::kFloors};
  std::vector<int> wraps;
  Scroll scroll = Scroll::rising;
  int floors = 0;
  for (int frame = 1; frame < 1000 && scroll != Scroll::lastFloor; ++frame) {
    scroll = levels::level2::climbStep(climb);
    if (frame == 1) {
      EXPECT_EQ(climb.y, 50);
    }
    if (scroll == Scroll::rising) continue;
    wraps.push_back(frame);
    if (scroll == Scroll::floor) {
      ++floors;
      EXPECT_GT(climb.y, 480);
      EXPECT_LE(climb.y, 530);
    }
  }
  ASSERT_EQ(wraps.size(), 30u);
  EXPECT_EQ(floors, 29);
  EXPECT_EQ(climb.shots, 0);
  EXPECT_EQ(wraps.front(), 20);
  for (std::size_t i = 1; i < wraps.size(); ++i) {
    SCOPED_TRACE(i);
    int gap = wraps[i] - wraps[i - 1];
    EXPECT_TRUE(gap == 9 || gap == 10) << gap;
  }
  EXPECT_GT(climb.y, 960);  // the last wrap undone

  climb.speedUp = levels::level2::kClimbSpeed;
  levels::level2::topStep(climb);
  EXPECT_DOUBLE_EQ(climb.speedUp, 48);
  EXPECT_GT(climb.y, 1000);
  int frames = 1;
  while (climb.y < levels::level2::kTopY && frames < 1000) {
    levels::level2::topStep(climb);
    ++frames;
  }
  EXPECT_EQ(climb.y, 1580);
  EXPECT_GT(climb.speedUp, 1);  // still moving when it reaches the cap
  levels::level2::topStep(climb);
  EXPECT_EQ(climb.y, 1580);
}

TEST(Level2Rules, ANewLayoutFlipsTheFacingAndShowsAtHalfTheDraws) {
  struct Case {
    double scaleX, r1, r2, r3;
    levels::level2::Layout layout;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, 0, {-350, -1, true}},
      {-1.5, 0.5, 0.5, 0.5, {0, 1.5, true}},  // 50 flips and shows
      {1.5, 0.999, 0.51, 0.51, {349.3, 1.5, false}},
      {-2, 0.25, 0.9, 0.1, {-175, -2, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.r1 << " " << c.r2 << " " << c.r3);
    levels::level2::Layout layout = levels::level2::newLayout(c.scaleX, c.r1, c.r2, c.r3);
    EXPECT_NEAR(layout.x, c.layout.x, 1e-9);
    EXPECT_EQ(layout.scaleX, c.layout.scaleX);
    EXPECT_EQ(layout.visible, c.layout.visible);
  }
  levels::level2::FloorDebris few = levels::level2::floorDebris(25);
  EXPECT_EQ(few.count, 1);
  EXPECT_EQ(few.kind, 2);
  EXPECT_EQ(few.scale, 1);
  levels::level2::FloorDebris many = levels::level2::floorDebris(25.01);
  EXPECT_EQ(many.count, 2);
  EXPECT_EQ(many.kind, 1);
  EXPECT_EQ(many.scale, 6);
}

}  // namespace
