#include <gtest/gtest.h>

#include <filesystem>

#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

using shell::MainTimeline;
using zt::pageOf;
using zt::tapButton;
namespace key = shell::key;

class ShopRun : public ::testing::Test {
 protected:
  ~ShopRun() override { std::filesystem::remove_all(dir); }
  zt::GameOptions options() {
    zt::GameOptions o;
    o.dataDir = dir;
    return o;
  }
  std::filesystem::path dir = zt::makeTempDir();
};

// A level won with 9500 coins saved from earlier ones: the home page shows, the won coins buy the
// Warrior, play starts the next level in it, and a restart of the program finds both.
TEST_F(ShopRun, TheCoinsOfAWonLevelBuyACostumeWornInTheNextFightAndKeptAfterARestart) {
  {
    zt::GameHarness game(options());
    auto& hub = zt::startNewGame(game);
    game.script([&] {
      hub.record().set(key::coins, 9500);
      hub.record().set(key::dailyGiftDate, hub.date);  // today's gift is given
    });
    auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
    ASSERT_TRUE(difficulty);
    tapButton(game, *difficulty->mc1);  // Normal
    ASSERT_EQ(hub.gotoPlace, 3);
    game.step(10);

    // The level won, as its script ends it (the fight faked on the loading place: the fight place
    // is built elsewhere); "Level completed" and the level box by their taps.
    game.script([&] {
      hub.fromWin = 2;
      hub.gotoSubMenu();
    });
    game.step();
    auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
    ASSERT_TRUE(level);
    tapButton(game, *level->mc2);
    ASSERT_EQ(pageOf(hub), 10);
    EXPECT_EQ(hub.record().number(key::lvl), 2);
    // The results page pays the level (750 coins at full energy and 100 hits) and returns home.
    game.script([&] {
      hub.record().set(key::coins, zt::coinsOf(hub) + 750);
      hub.submenuu->gotoAndStop(2);
    });
    auto home = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
    ASSERT_TRUE(home);
    ASSERT_TRUE(game.stepUntil([&] { return zt::counterText(hub) == "10250"; }, 300));

    tapButton(game, *home->mc12);
    tapButton(game, *home->mc12);
    ASSERT_EQ(hub.costume, 3);
    game.step();
    tapButton(game, *home->bt_buy);
    EXPECT_EQ(zt::coinsOf(hub), 250);
    EXPECT_TRUE(zt::owns(hub, 3));
    game.step();
    EXPECT_LT(hub.submenuu->coins->allVars->coins, 10250);  // counting down
    ASSERT_TRUE(game.stepUntil([&] { return zt::counterText(hub) == "250"; }, 300));

    tapButton(game, *home->mc[5]);
    EXPECT_EQ(hub.gotoPlace, 3);
    EXPECT_EQ(hub.lvl, 2);
    ASSERT_TRUE(game.stepUntil([&] { return hub.currentScene() == "Scene 2"; }, 200));
    EXPECT_EQ(hub.timelineFrame(), 51);
    EXPECT_EQ(hub.lvl, 2);
    EXPECT_EQ(hub.costume, 3);
  }

  zt::GameHarness game(options());
  ASSERT_TRUE(zt::continueSavedGame(game, 2));
  auto& hub = game.hub();
  auto home = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  ASSERT_TRUE(home);
  game.step();
  EXPECT_EQ(hub.costume, 3);
  EXPECT_EQ(zt::coinsOf(hub), 250);
  EXPECT_EQ(zt::counterText(hub), "250");
  EXPECT_TRUE(zt::owns(hub, 3));
  EXPECT_FALSE(home->bt_buy->visible());
  EXPECT_EQ(zt::previewCostume(*home), std::make_pair(3, 3));
}

}  // namespace
