#include <gtest/gtest.h>

#include <memory>

#include "levels/sol_6.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// Level 6 played to its win by pointer input alone: the fight, the pick-up, the four slams, the
// thrown enemy picked up again and dropped through the hole; the sub menu's way on leads to
// level 7.
TEST(Level6Playthrough, TheScriptedPlayerWinsANewGameOnLevel6) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 6);
  ASSERT_EQ(hub.lvl, 6);
  auto level = std::dynamic_pointer_cast<levels::sol_6>(hub.cnt->sol[5]);
  ASSERT_TRUE(level);
  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 8000));
  EXPECT_EQ(hub.act, 2);  // the enemy beaten by the finger
  ASSERT_TRUE(
      player.playUntil([&] { return !level->allVars || level->allVars->stade == 4; }, 3000));
  EXPECT_EQ(level->allVars->slamCount, 5);
  EXPECT_EQ(level->cracks->currentFrame(), 2);
  ASSERT_TRUE(player.playFight(3000));
  EXPECT_EQ(hub.fromWin, 2);
  auto next = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(next);
  zt::tapButton(game, *next->mc2);
  EXPECT_EQ(hub.record().number(lvl), 7);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
