#include <gtest/gtest.h>

#include "fight/overlay/HintRule.h"
#include "shell/menus/MenuBox_6copy3_78.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "shell/menus/Symbol34_264.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

// The road of a fight by touches only: a new game, Normal, the loading place and the fight,
// where the finger follows the touch, the fight freezes into the pause box when the finger is
// lifted and resumes on a hold, and a lost fight comes back to "You're dead".
TEST(FightFlow, ANewGameFightsPausesResumesAndLoses) {
  zt::GameHarness game;
  auto& hub = zt::startNewGame(game);
  auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  ASSERT_TRUE(difficulty);
  zt::tapButton(game, *difficulty->mc1);
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 200));
  EXPECT_EQ(hub.lvl, 1);
  EXPECT_DOUBLE_EQ(hub.enemyDegat, 0.5625);

  // On the stage the finger is under the touch (give or take the camera's move after it).
  auto& world = zt::world(game);
  zt::holdFinger(game, 300, 200);
  game.step(2);
  EXPECT_NEAR(world.finger->x() + world.x(), 300, 3);
  EXPECT_NEAR(world.finger->y() + world.y(), 200, 3);
  zt::holdFinger(game, 340, 260);
  game.step();
  EXPECT_NEAR(world.finger->x() + world.x(), 340, 3);
  EXPECT_EQ(hub.fingerSpeedX, 40);
  EXPECT_EQ(hub.fingerSpeedY, 60);

  // The introduction's phase: the level hands the fight over. The new record's first hint would
  // freeze the fight a frame before the pause rule does: marked seen here.
  game.script([&] {
    hub.act = 1;
    for (int n = 1; n <= fight::kHints; ++n) hub.userVars->set(shell::key::tuto_n(n), 2);
  });
  zt::liftFinger(game);
  ASSERT_TRUE(game.stepUntil([&] { return hub.pausedd == 2; }, 200));
  auto& panel = *zt::overlay(game).panell;
  auto box = zt::shownBox<shell::Symbol34_264>(game, panel);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->redCercle->x(), 340);
  EXPECT_EQ(box->redCercle->y(), 260);
  ASSERT_TRUE(zt::resumeFromPause(game));
  game.step();
  EXPECT_EQ(panel.currentFrame(), 1);

  // The finger's energy ran out.
  game.script([&] { hub.act = 3; });
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 2; }, 200));
  auto dead = zt::shownBox<shell::MenuBox_6copy3_78>(game, *hub.submenuu);
  ASSERT_TRUE(dead);
  EXPECT_EQ(hub.submenuu->currentFrame(), 7);
  EXPECT_TRUE(game.warningLines().empty());
}

// Bad input: a record without its item and achievement keys, NaN energies, a pointer far off
// the stage. The fight goes on: no script ends, no NaN reaches a frame number.
TEST(FightFlow, BadValuesDoNotStopTheFight) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.script([&] {
    for (int n = 1; n <= shell::key::kItems; ++n) hub.userVars->remove(shell::key::wp_n(n));
    for (int n = 1; n <= shell::key::kAchievements; ++n) hub.userVars->remove(shell::key::ac_n(n));
    hub.lvl = 4;
    hub.gotoGameplay();
  });
  game.script([&] {
    hub.energy = rt::NaN;
    hub.enemyEnergy = rt::NaN;
    hub.shake = rt::NaN;
    hub.pauseReleaseTimer = rt::NaN;
  });
  zt::holdFinger(game, -5000, 90000);
  game.step(30);
  EXPECT_EQ(hub.gotoPlace, 4);
  EXPECT_TRUE(std::isfinite(hub.cnt->x()));
  EXPECT_LE(std::abs(hub.cnt->y()), 50);
  game.script([&] { hub.music = rt::NaN; });
  game.step(5);
  EXPECT_EQ(hub.gotoPlace, 4);
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
