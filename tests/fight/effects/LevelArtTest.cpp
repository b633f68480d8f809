#include <gtest/gtest.h>

#include "fight/effects/levelart/crovet_level2_lampe_323.h"
#include "fight/effects/levelart/crovet_level4_jet1_343.h"
#include "fight/effects/levelart/crovet_level4_jet_337.h"
#include "tests/fight/effects/EffectClipSupport.h"
#include "tests/fight/enemy/EnemyFight.h"
#include "tests/support/game/FightSupport.h"

namespace {

// The fight frozen (as a pause leaves it), so the camera leaves `shake` as the lamp wrote it and
// the enemy section leaves `customAnim` alone.
void freeze(zt::GameHarness& game) {
  game.script([&] { game.hub().pausedd = 2; });
}

// Level 2's lamp hangs still and silent on frame 1; played from frame 2 it sounds effect 96 at
// once, 7 frames later sets `shake` to 50 (an 80 lowered) and sounds effect 10 (the crash), and
// rests on frame 45.
TEST(LevelArt, TheLampFallsWithItsSoundsAndShakeAndRestsOnFrame45) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  freeze(game);
  auto lamp = zt::mount<fight::crovet_level2_lampe_323>(game, zt::world(game).level(2), 0, 0);
  game.step(10);
  EXPECT_EQ(lamp->currentFrame(), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 96), 0);

  game.script([&] {
    hub.shake = 80;
    lamp->gotoAndPlay(2);
  });
  EXPECT_EQ(zt::effectsPlayed(game, 96), 1);
  game.step(6);
  EXPECT_EQ(lamp->currentFrame(), 8);
  EXPECT_EQ(hub.shake, 80);
  EXPECT_EQ(zt::effectsPlayed(game, 10), 0);
  game.step();
  EXPECT_EQ(hub.shake, 50);
  EXPECT_EQ(zt::effectsPlayed(game, 10), 1);
  game.step(60);
  EXPECT_EQ(lamp->currentFrame(), 45);
  EXPECT_FALSE(lamp->isPlaying());
  EXPECT_EQ(zt::effectsPlayed(game, 96), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 10), 1);
}

// The animation inside level 4's jet (jet, then boxx, then boxx) rests on frame 1; played from
// frame 2 it sets `customAnim` to 43 on entering frame 23, 21 frames later, and rests on frame
// 100, so a test for frame 1 never starts it again.
TEST(LevelArt, TheJetsAnimationForcesPose43AtFrame23AndRestsOn100) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 4);
  freeze(game);
  auto jet = zt::mount<fight::crovet_level4_jet_337>(game, zt::world(game).level(4), 0, 0);
  auto* animation =
      dynamic_cast<fight::crovet_level4_jet1_343*>(jet->boxx->getChildByName("boxx").get());
  ASSERT_NE(animation, nullptr);
  game.step(5);
  EXPECT_EQ(animation->currentFrame(), 1);

  game.script([&] {
    hub.customAnim = 0;
    animation->gotoAndPlay(2);
  });
  game.step(20);
  EXPECT_EQ(animation->currentFrame(), 22);
  EXPECT_EQ(hub.customAnim, 0);
  game.step();
  EXPECT_EQ(hub.customAnim, 43);
  game.step(100);
  EXPECT_EQ(animation->currentFrame(), 100);
  EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
