#include <gtest/gtest.h>

#include "shell/menus/MenuBox_6copy3_78.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// Level 3 played to its win by pointer input alone; the sub menu shows "Level completed" and its
// way on advances the record's level.
TEST(Level3Playthrough, TheScriptedPlayerWinsANewGameOnLevel3) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 3);
  ASSERT_EQ(hub.lvl, 3);
  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 6000));
  EXPECT_EQ(hub.act, 2);  // the enemy beaten by the finger
  ASSERT_TRUE(player.playFight(400));
  EXPECT_EQ(hub.fromWin, 2);
  auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(level);
  zt::tapButton(game, *level->mc2);
  EXPECT_EQ(hub.record().number(lvl), 4);
  EXPECT_TRUE(game.warningLines().empty());
}

// A player who never fights back loses level 3: the fight ends through "You're dead" and the
// record's level stays.
TEST(Level3Playthrough, APlayerWhoDoesNotFightBackComesBackThroughYoureDead) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 3);
  zt::ScriptedPlayer player(game);
  player.setFighting(false);
  ASSERT_TRUE(player.playFight(8000));
  EXPECT_EQ(hub.fromLoose, 2);
  EXPECT_TRUE(zt::shownBox<shell::MenuBox_6copy3_78>(game, *hub.submenuu));
  EXPECT_EQ(zt::pageOf(hub), 7);  // "You're dead"
  EXPECT_EQ(hub.record().number(lvl), 3);
}

}  // namespace
