#include <gtest/gtest.h>

#include "shell/menus/MenuBox_6copy8_91.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// A new game from the main menu by taps: the difficulty page, Normal, the loading place and the
// fight on level 1; the scripted player plays it by pointer input alone to its win. "Level
// completed", the level box with level 2 next, the results, and the home page saving the record.
TEST(Level1Playthrough, TheScriptedPlayerWinsLevel1OfANewGame) {
  zt::GameHarness game;
  auto& hub = zt::startNewGame(game);
  game.script([&] { hub.record().set(shell::key::dailyGiftDate, hub.date); });
  auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  ASSERT_TRUE(difficulty);
  zt::tapButton(game, *difficulty->mc1);  // Normal
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 400));
  ASSERT_EQ(hub.lvl, 1);

  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 8000));
  EXPECT_EQ(hub.act, 2);  // the enemy beaten by the finger
  ASSERT_TRUE(player.playFight(3000));
  EXPECT_EQ(hub.fromWin, 2);

  auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(level);
  EXPECT_EQ(zt::captionOf(*level->title1), rt::es::toUpperCase(hub.text(67)) + " 1/7");
  EXPECT_EQ(zt::captionOf(*level->title6), "6");  // the levels after it
  zt::tapButton(game, *level->mc2);
  EXPECT_EQ(hub.record().number(lvl), 2);
  // The results, then the home page, which saves the record and opens the box of the
  // achievement the fight just unlocked (page 6).
  ASSERT_TRUE(game.stepUntil([&] { return zt::pageOf(hub) == 6; }, 800));
  EXPECT_EQ(zt::storedData(game.dataDir())["userVars"]["lvl"], 2);
  // Achievement 1 (level 1 won) announced once, in the fight: its effect 118 and the record.
  int announced = 0;
  for (const auto& r : game.sounds().records()) announced += r.sound.id == "sfx_118";
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(hub.record().number(shell::key::ac_n(1)), 2);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
