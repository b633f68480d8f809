#include <gtest/gtest.h>

#include "levels/sol_5.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// Level 5 from a new game's home page (the record's level set to 5), played to its win by
// pointer input alone: bashes, the grab, the carried enemy crushed at the wall and hit by the
// balconies. The level box then leads on to level 6.
TEST(Level5Playthrough, TheScriptedPlayerWinsLevel5) {
  zt::GameHarness game;
  auto home = zt::openHomePage(game, [](shell::MainTimeline& hub) { hub.record().set(lvl, 5); });
  ASSERT_TRUE(home);
  auto& hub = game.hub();
  zt::tapButton(game, *home->mc[5]);  // play
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 400));
  ASSERT_EQ(hub.lvl, 5);
  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 12000));
  EXPECT_EQ(hub.act, 2);
  ASSERT_TRUE(player.playFight(2000));
  EXPECT_EQ(hub.fromWin, 2);
  auto completed = zt::shownBox<shell::MenuBox_6copy5_79>(game, *hub.submenuu);
  ASSERT_TRUE(completed);
  zt::tapButton(game, *completed->mc1);
  auto level = zt::shownBox<shell::MenuBox_6copy4_80>(game, *hub.submenuu);
  ASSERT_TRUE(level);
  game.step();
  zt::tapButton(game, *level->mc2);
  EXPECT_EQ(hub.record().number(lvl), 6);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
