#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fight/enemy/EnemyRules.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Step by step from rest: 1, then 10 % more a frame; a rise loses 10 % x gravity a frame.
TEST(EnemyRules, GravityInTheAir) {
  struct Case {
    double speedY, gravity, after;
  };
  const std::vector<Case> cases = {
      {0, 1, 1.1},            // from rest: set to 1, then grown
      {-0.5, 1, 1.1},         // the turn-over band starts at -0.5 included
      {0.99, 1, 1.1},         // and ends below 1
      {1, 1, 1.1},            // 1 only grows
      {10, 1, 11},            // no top speed
      {-10, 1, -9},           // rising
      {-0.6, 1, -0.6 * 0.9},  // still rising faster than 0.5: slowed, not turned over
      {-0.55, 1, 1.1},        // slowed to -0.495, inside the band: turned over and grown
      {-10, 2, -8},           // gravity 2: twice the change
      {10, 2, 12},           {-10, 0, -10},  // gravity 0: a rise keeps its speed
      {1.7e308, 1, kInf},                    // a fall with no ground grows to infinity
      {kInf, 1, kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speedY << " at gravity " << c.gravity);
    EXPECT_DOUBLE_EQ(fight::airborneSpeedY(c.speedY, c.gravity), c.after);
  }
}

TEST(EnemyRules, AShellFallsAtMost15AFrame) {
  struct Case {
    double speedY, after;
  };
  const std::vector<Case> cases = {{-10, -9}, {-0.5, 1.1}, {0.5, 1.1}, {10, 11},
                                   {14, 15},  {15, 15},    {40, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speedY);
    EXPECT_DOUBLE_EQ(fight::shellSpeedY(c.speedY), c.after);
  }
}

// The shot table: shake, pause, fire_nb reset, gunshot, bullets and aim by level; none on 7, 8.
TEST(EnemyRules, TheShotTableByLevel) {
  struct Row {
    double lvl, shake, pause;
    bool resetsFireNb;
    double effect, bullets;
    bool pellets;
  };
  const std::vector<Row> rows = {
      {1, 5, 4, false, 54, 1, false},  {2, 5, 4, false, 54, 1, false},
      {3, 20, 120, true, 56, 3, true}, {4, 5, 4, false, 60, 1, false},
      {5, 20, 120, true, 56, 3, true}, {6, 5, 2, true, 64, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.lvl);
    auto shot = fight::shotSettings(row.lvl);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->shake, row.shake);
    EXPECT_EQ(shot->pause, row.pause);
    EXPECT_EQ(shot->resetsFireNb, row.resetsFireNb);
    EXPECT_EQ(shot->effect, row.effect);
    EXPECT_EQ(shot->bullets, row.bullets);
    EXPECT_EQ(shot->pellets, row.pellets);
  }
  for (double lvl : {7.0, 8.0, 0.0, std::nan("")}) EXPECT_FALSE(fight::shotSettings(lvl));
}

// |x| + |y| = 50 toward the aim; an aim on the muzzle itself flies straight ahead.
TEST(EnemyRules, BulletVelocityAndAnAimDistanceOf0) {
  fight::Velocity v = fight::bulletVelocity(30, -40, 1);
  EXPECT_DOUBLE_EQ(v.x, 30 * 50.0 / 70);
  EXPECT_DOUBLE_EQ(v.y, -40 * 50.0 / 70);
  EXPECT_DOUBLE_EQ(std::abs(v.x) + std::abs(v.y), 50);

  for (double facing : {1.0, -1.0}) {
    SCOPED_TRACE(facing);
    fight::Velocity straight = fight::bulletVelocity(0, 0, facing);
    EXPECT_EQ(straight.x, 50 * facing);
    EXPECT_EQ(straight.y, 0);
  }
}

// The arms turn toward the finger; mirrored (enemy right of the finger) the angle is negated.
TEST(EnemyRules, ArmAngle) {
  EXPECT_DOUBLE_EQ(fight::armAngle(0, 0, 10, -10), -45);  // up and right
  EXPECT_DOUBLE_EQ(fight::armAngle(0, 0, 10, 10), 45);    // down and right
  EXPECT_DOUBLE_EQ(fight::armAngle(10, 0, 0, -10), -45);  // up and left, drawn mirrored
  EXPECT_DOUBLE_EQ(fight::armAngle(10, 0, 0, 10), 45);
  EXPECT_TRUE(std::isnan(fight::armAngle(5, 5, 5, 5)));  // nothing is written then
}

TEST(EnemyRules, BulletStrengthByLevel) {
  const std::vector<std::pair<double, double>> rows = {{1, 0.2}, {2, 0.2}, {3, 10}, {4, 0.2},
                                                       {5, 10},  {6, 0.2}, {7, 0},  {8, 0}};
  for (auto [lvl, strength] : rows) EXPECT_EQ(fight::bulletHitStrength(lvl), strength) << lvl;
}

// The first that applies, from the level's forced pose down to standing.
TEST(EnemyRules, PosePriority) {
  struct Case {
    const char* what;
    fight::PoseState state;
    double pose;
  };
  const std::vector<Case> cases = {
      {"standing", {}, 1},
      {"forced by a level over everything",
       {.customAnim = 34, .bagetteTaken = 2, .knocked = 2},
       34},
      {"the block's forced pose", {.customAnim = 41, .clipped = 2}, 41},
      {"held by the chopsticks", {.bagetteTaken = 2, .eletrifyTimer = 5, .knocked = 2}, 53},
      {"shocked", {.eletrifyTimer = 1, .knocked = 2}, 52},
      {"knocked down", {.knocked = 2, .rolling = 2, .falling = 2}, 8},
      {"rolling", {.rolling = 2, .reloading = 2}, 9},
      {"reloading while running", {.reloading = 2, .running = 2, .clipped = 2}, 7},
      {"reloading", {.reloading = 2, .clipped = 2}, 2},
      {"holding the finger", {.clipped = 2, .falling = 2}, 6},
      {"in the air", {.running = 2, .falling = 2}, 4},
      {"clinging to an edge", {.falling = 2, .onWall = 1}, 5},
      {"running", {.running = 2}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(fight::pose(c.state), c.pose) << c.what;
}

}  // namespace
