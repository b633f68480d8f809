#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/FightHub.h"
#include "fight/Pool.h"
#include "runtime/core/ScriptAbort.h"
#include "tests/support/game/FightSupport.h"

namespace {

using fight::PoolItem;

// Takes an item in a script call, as a section or a level does; the abort message if any.
std::string takeIn(zt::GameHarness& game, const std::function<void()>& take) {
  std::string aborted;
  game.script([&] {
    try {
      take();
    } catch (const rt::ScriptAbort& e) {
      aborted = e.what();
    }
  });
  return aborted;
}

TEST(Pool, TakingRestartsTheNamedItemSetsItUpAndMovesTheCursorOn) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto& world = zt::world(game);
  PoolItem& first = *world.b[0];
  EXPECT_EQ(first.currentFrame(), 1);
  EXPECT_FALSE(first.visible());

  takeIn(game, [&] {
    fight::take(world.b, hub.bullet_nb, [](PoolItem& item) {
      item.setX(120);
      item.timer = 100;
    });
  });
  EXPECT_EQ(first.currentFrame(), 2);
  EXPECT_TRUE(first.visible());
  EXPECT_EQ(first.x(), 120);
  EXPECT_EQ(first.timer, 100);
  EXPECT_TRUE(std::isnan(first.speedX));  // fields not set stay unset
  EXPECT_EQ(hub.bullet_nb, 2);

  // Nine more: the cursor goes round to 1. The eleventh take restarts b_1 while it is still in
  // flight: its frame 2 is entered afresh (through frame 1).
  for (int i = 0; i < 9; ++i) takeIn(game, [&] { fight::take(world.b, hub.bullet_nb); });
  EXPECT_EQ(hub.bullet_nb, 1);
  first.setVisible(false);
  takeIn(game, [&] { fight::take(world.b, hub.bullet_nb); });
  EXPECT_TRUE(first.visible());
  EXPECT_EQ(first.timer, 100);  // kept from its last use
  EXPECT_EQ(hub.bullet_nb, 2);

  // A pool of three wraps after 3.
  hub.explosion_nb = 3;
  takeIn(game, [&] { fight::take(world.explosion, hub.explosion_nb); });
  EXPECT_EQ(world.explosion[2]->currentFrame(), 2);
  EXPECT_EQ(hub.explosion_nb, 1);
}

TEST(Pool, ACursorThatNamesNoItemEndsTheScript) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto& world = zt::world(game);
  for (double cursor : {rt::NaN, 0.0, 11.0, 2.5}) {
    SCOPED_TRACE(cursor);
    hub.bullet_nb = cursor;
    std::string aborted = takeIn(game, [&] { fight::take(world.b, hub.bullet_nb); });
    EXPECT_EQ(aborted.rfind("the pool b_ has no item \"b_", 0), 0u) << aborted;
    if (std::isnan(cursor)) {
      EXPECT_TRUE(std::isnan(hub.bullet_nb));
    } else {
      EXPECT_EQ(hub.bullet_nb, cursor);
    }
  }
}

TEST(Pool, CleanCntSendsEveryGrenadeIdle) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  auto& world = zt::world(game);
  for (int i = 0; i < 3; ++i) takeIn(game, [&] { fight::take(world.grenade, hub.grenade_nb); });
  for (auto& grenade : world.grenade) EXPECT_EQ(grenade->currentFrame(), 2);
  game.script([&] { hub.cleanCnt(); });
  for (auto& grenade : world.grenade) {
    EXPECT_EQ(grenade->currentFrame(), 1);
    EXPECT_FALSE(grenade->visible());
  }
}

// bounceKnocked replays the knocked-down clip from its frame 2, and only on pose 8.
TEST(Pool, BounceKnockedReplaysOnlyTheKnockedPose) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  rt::MovieClip& anims = *zt::world(game).enemy->anims;
  game.script([&] { anims.gotoAndStop(3); });
  auto pose3 = anims.child<rt::MovieClip>("boxx_3");
  game.script([&] {
    pose3->gotoAndStop(1);
    hub.bounceKnocked();
  });
  EXPECT_EQ(pose3->currentFrame(), 1);
  EXPECT_FALSE(pose3->isPlaying());

  game.script([&] { anims.gotoAndStop(8); });
  auto pose8 = anims.child<rt::MovieClip>("boxx_8");
  game.script([&] {
    pose8->gotoAndStop(1);
    hub.bounceKnocked();
  });
  EXPECT_EQ(pose8->currentFrame(), 2);
  EXPECT_TRUE(pose8->isPlaying());
}

}  // namespace
