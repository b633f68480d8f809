#include <gtest/gtest.h>

#include "fight/FightHub.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

// A whole fight frame by frame, driven by touches: the finger bashes a knocked enemy, shakes
// itself free of a grab and dies of scripted hits. The knock-down, the grab and the hits are
// written as the enemy and the level would write them.
TEST(FingerFight, BashesShakesFreeAndDies) {
  zt::FingerFight fight;
  auto& hub = fight.hub;
  auto& game = fight.game;
  zt::holdFinger(game, 600, 150);
  game.step();
  fight.freeFight();

  // The bash: from out of reach onto the knocked enemy in one swipe.
  game.script([&] { hub.knocked = 2; });
  auto enemyOnStage = [&] {
    return std::pair{fight.world().x() + fight.enemy().x(), fight.world().y() + fight.enemy().y()};
  };
  auto [ex, ey] = enemyOnStage();
  zt::holdFinger(game, ex - 130, ey);
  game.step();
  std::tie(ex, ey) = enemyOnStage();
  zt::holdFinger(game, ex - 65, ey);
  game.step();
  int blowsBefore = fight.effectsPlayed(48) + fight.effectsPlayed(50) + fight.effectsPlayed(52);
  std::tie(ex, ey) = enemyOnStage();
  zt::holdFinger(game, ex, ey);
  game.step();
  EXPECT_EQ(fight.effectsPlayed(48) + fight.effectsPlayed(50) + fight.effectsPlayed(52),
            blowsBefore + 1);
  EXPECT_EQ(fight.world().blast->currentFrame(), 2);
  EXPECT_TRUE(fight.world().blast->visible());

  // The grab, shaken off in 40 frames of swipes of 30.
  game.script([&] {
    hub.knocked = 1;
    hub.clipped = 2;
  });
  for (int i = 0; i < 40 && hub.clipped == 2; ++i) {
    zt::holdFinger(game, i % 2 == 0 ? 380 : 410, 240);
    game.step();
  }
  EXPECT_EQ(hub.clipped, 1);
  EXPECT_EQ(hub.knocked, 2);
  EXPECT_GE(fight.effectsPlayed(22) + fight.effectsPlayed(24) + fight.effectsPlayed(26) +
                fight.effectsPlayed(28),
            2);

  // Scripted hits of 20 (22 of energy each on level 1, Normal) until the finger dies.
  for (int i = 0; i < 10 && hub.act != 3; ++i) {
    game.script([&] { hub.hited = 20; });
    game.step();
  }
  EXPECT_EQ(hub.act, 3);
  EXPECT_LE(hub.energy, 0);
  game.step(152);
  EXPECT_EQ(hub.gotoPlace, 2);  // the sub menu's "You're dead"
}

}  // namespace
