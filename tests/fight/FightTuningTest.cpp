#include <gtest/gtest.h>

#include <vector>

#include "fight/FightTuning.h"
#include "runtime/core/Number.h"

namespace {

// Damage factors over level x difficulty: the level's base pair, the common factors (finger
// 0.55, enemy 1.5) and the difficulty's (Normal 1, Hard 2, Extreme 3).
TEST(FightTuning, DamageFactorsByLevelAndDifficulty) {
  struct Case {
    double lvl, dif, enemyDegat, fingerDegat;
  };
  const std::vector<Case> cases = {
      {1, 1, 0.5625, 1.1},                           // 0.25 x 2.25, 2 x 0.55
      {3, 1, 1.125, 0.44},                           //
      {6, 2, 0.65625, 0.70125},                      // Hard: enemy x 2.625, finger x 0.825
      {4, 3, 3, 1.1},                                // Extreme: enemy x 3, finger x 1.1
      {7, 3, 0.54, 0.77},                            //
      {2, 1, 0.675, 1.1},                            //
      {5, 2, 1.44375, 0.4125},  {8, 1, 2.25, 0.55},  // no row: the base pair is 1, 1
      {rt::NaN, 1, 2.25, 0.55},                      //
      {2.5, 1, 2.25, 0.55},                          // not a level
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.lvl << ", difficulty " << c.dif);
    fight::DamageFactors f = fight::damageFactors(c.lvl, c.dif);
    EXPECT_DOUBLE_EQ(f.enemyDegat, c.enemyDegat);
    EXPECT_DOUBLE_EQ(f.fingerDegat, c.fingerDegat);
  }
}

TEST(FightTuning, MusicAndKnockDownTimeByLevel) {
  const std::vector<double> music = {1, 3, 2, 5, 10, 13, 6};
  const std::vector<double> knocked = {150, 150, 100, 150, 150, 50, 150};
  for (int lvl = 1; lvl <= 7; ++lvl) {
    SCOPED_TRACE(lvl);
    EXPECT_EQ(fight::musicForLevel(lvl, 9), music[lvl - 1]);
    EXPECT_EQ(fight::knockedTimeForLevel(lvl), knocked[lvl - 1]);
  }
  // Any other level keeps the current track and the common knock-down time.
  EXPECT_EQ(fight::musicForLevel(8, 9), 9);
  EXPECT_EQ(fight::musicForLevel(rt::NaN, 4), 4);
  EXPECT_EQ(fight::knockedTimeForLevel(8), 150);
}

}  // namespace
