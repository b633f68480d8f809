#include <gtest/gtest.h>

#include "levels/sol_5.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// Level 5 from a new game's home page (the record's level set to 5), played to its win by
// pointer input alone: bashes, the grab, the carried enemy crushed at the wall and hit by the
// balconies. The level box then leads on to level 6.
TEST(Level5Playthrough, TheScriptedPlayerWinsLevel5) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 5);
  ASSERT_EQ(hub.lvl, 5);
  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 12000));
  EXPECT_EQ(hub.act, 2);
  ASSERT_TRUE(player.playFight(2000));
  EXPECT_EQ(hub.fromWin, 2);
  auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(level);
  zt::tapButton(game, *level->mc2);
  EXPECT_EQ(hub.record().number(lvl), 6);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
