#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/sol_7.h"
#include "levels/sol_8.h"
#include "tests/levels/ClosingScene.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using shell::key::dif_n;
using shell::key::lvl;

// The last fight played to its end by pointer input alone: the enemy beaten (four falls into the
// pit and the blows after them), the finisher, the chain into the closing sequence inside the
// fight place, the closing sequence once, and the results with Normal finished and the record's
// level back to 1; the results then lead to the end page.
TEST(Level7Playthrough, TheScriptedPlayerWinsLevel7AndFinishesTheDifficulty) {
  zt::GameHarness game;
  auto& hub = zt::newGameOnLevel(game, 7);
  ASSERT_EQ(hub.lvl, 7);
  EXPECT_EQ(hub.record().number(dif_n(1)), 1);
  zt::ScriptedPlayer player(game);

  ASSERT_TRUE(player.playUntil([&] { return hub.act == 2 || hub.gotoPlace != 4; }, 6000));
  EXPECT_EQ(hub.act, 2);  // beaten by the finger
  auto level7 = std::dynamic_pointer_cast<levels::sol_7>(hub.cnt->sol[6]);
  ASSERT_TRUE(level7 && level7->allVars);
  EXPECT_EQ(level7->allVars->energyToKnocked, 0);  // after four falls

  ASSERT_TRUE(player.playUntil([&] { return hub.lvl == 8 || hub.gotoPlace != 4; }, 4000));
  ASSERT_EQ(hub.gotoPlace, 4);  // level 8 inside the fight place
  auto closing = std::dynamic_pointer_cast<levels::sol_8>(hub.cnt->sol[7]);
  ASSERT_TRUE(closing);
  EXPECT_EQ(hub.record().number(dif_n(1)), 2);
  EXPECT_EQ(hub.record().number(lvl), 7);

  // The closing sequence: 1205 frames, then the sub menu once, on the results.
  long frames = 0;
  int subMenuEntries = 0;
  double place = hub.gotoPlace;
  while (frames < 1300 && subMenuEntries == 0) {
    if (frames % 50 == 0 && hub.gotoPlace == 4)
      zt::expectClosingScene(hub, "frame " + std::to_string(frames));
    player.play();
    ++frames;
    if (hub.gotoPlace != place && hub.gotoPlace == 2) ++subMenuEntries;
    place = hub.gotoPlace;
  }
  EXPECT_EQ(frames, 1205);
  EXPECT_EQ(subMenuEntries, 1);
  EXPECT_EQ(zt::pageOf(hub), 10);  // the results
  EXPECT_EQ(hub.record().number(dif_n(1)), 2);
  EXPECT_EQ(hub.record().number(dif_n(2)), 1);
  EXPECT_EQ(hub.record().number(lvl), 1);
  ASSERT_TRUE(game.stepUntil([&] { return zt::pageOf(hub) != 10; }, 800));
  EXPECT_EQ(zt::pageOf(hub), 11);  // the end page
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
