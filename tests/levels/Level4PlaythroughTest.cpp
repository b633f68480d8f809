#include <gtest/gtest.h>

#include "levels/sol_4.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// Level 4 played to its win by pointer input alone: the jet brought down by its own rocket and
// by bashes, the fall, then the sub menu's "Level completed", whose way on leads to the level box
// with level 5 next.
TEST(Level4Playthrough, TheScriptedPlayerWinsANewGameOnLevel4) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 4);
  ASSERT_EQ(hub.lvl, 4);
  auto level = std::dynamic_pointer_cast<levels::sol_4>(hub.cnt->sol[3]);
  ASSERT_TRUE(level);
  zt::ScriptedPlayer player(game);
  // The jet's energy as each frame leaves it: a drop of 10 is its own rocket, of 0.5 a bash.
  int rocketHits = 0;
  int bashes = 0;
  double energy = 100;
  ASSERT_TRUE(player.playUntil(
      [&] {
        if (level->allVars) {
          double drop = energy - level->allVars->energy;
          energy = level->allVars->energy;
          if (drop == 10) ++rocketHits;
          if (drop == 0.5) ++bashes;
        }
        return hub.act == 2 || hub.gotoPlace != 4;
      },
      5000));
  EXPECT_GT(rocketHits, 0);
  EXPECT_GT(bashes, 0);
  EXPECT_LE(energy, 0);
  EXPECT_EQ(hub.act, 2);  // the jet's energy gone
  ASSERT_TRUE(player.playFight(600));
  EXPECT_EQ(hub.fromWin, 2);
  auto box = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(box);
  zt::tapButton(game, *box->mc2);
  EXPECT_EQ(hub.record().number(lvl), 5);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
