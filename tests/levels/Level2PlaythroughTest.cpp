#include <gtest/gtest.h>

#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::lvl;

// A new game from the main menu by taps, the record's level set to 2 before the home page sets
// itself up, then the home page's play button: the fight on level 2, played by the scripted
// player by pointer input alone through the chandelier, the grab and the climb to its win. The
// sub menu's "Level completed", then the level box on level 2 with five after it, and the
// record's level 3.
TEST(Level2Playthrough, TheScriptedPlayerWinsLevel2) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 2);
  ASSERT_EQ(hub.lvl, 2);

  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 8000));
  EXPECT_EQ(hub.act, 2);  // the enemy beaten by the finger
  ASSERT_TRUE(player.playFight(4000));
  EXPECT_EQ(hub.fromWin, 2);

  auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(level);
  EXPECT_EQ(zt::captionOf(*level->title1), rt::es::toUpperCase(hub.text(67)) + " 2/7");
  EXPECT_EQ(zt::captionOf(*level->title6), "5");
  zt::tapButton(game, *level->mc2);
  EXPECT_EQ(hub.record().number(lvl), 3);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
