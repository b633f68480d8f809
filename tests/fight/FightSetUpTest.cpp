#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/FightHub.h"
#include "fight/enemy/Enemy_Mc.h"
#include "fight/enemy/WeaponClip.h"
#include "fight/overlay/HintRule.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "shell/PlayerRecord.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/game/FightSupport.h"

namespace {

using shell::MainTimeline;

// The level clips the world container holds, bottom to top.
std::vector<std::string> levelClips(const fight::Container_140& world) {
  std::vector<std::string> names;
  for (const auto& child : world.children())
    if (child->name().rfind("sol_", 0) == 0) names.push_back(child->name());
  return names;
}

TEST(FightSetUp, Level3OnNormalStartsWithItsTuningAndHandlers) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 3, 1);
  EXPECT_EQ(hub.gotoPlace, 4);
  EXPECT_EQ(hub.currentScene(), "Scene 2");
  EXPECT_FALSE(hub.isPlaying());
  EXPECT_EQ(hub.act, 0);
  EXPECT_EQ(hub.pausedd, 1);
  EXPECT_EQ(hub.knockedTimer_st, 100);
  EXPECT_EQ(hub.knockedTimer, 100);
  EXPECT_DOUBLE_EQ(hub.enemyDegat, 1.125);
  EXPECT_DOUBLE_EQ(hub.fingerDegat, 0.44);
  EXPECT_EQ(hub.music, 2);
  EXPECT_EQ(hub.energy, 100);
  EXPECT_EQ(hub.shotsGiven, 0);
  EXPECT_EQ(hub.pauseReleaseTimer, 150);
  EXPECT_EQ(hub.wpTimerOf(3), 750);
  EXPECT_TRUE(std::isnan(hub.wpTimerOf(7)));
  EXPECT_EQ(hub.bullet_nb, 1);

  auto& world = zt::world(game);
  EXPECT_EQ(world.currentFrame(), 3);
  EXPECT_EQ(hub.sky->currentFrame(), 3);
  EXPECT_EQ(world.finger->x(), 600);
  EXPECT_EQ(world.finger->y(), 150);
  EXPECT_EQ(hub.getChildIndex(hub.muzsfx.get()), 0);
  EXPECT_TRUE(hub.hasListener(rt::Event::ENTER_FRAME, &hub, &MainTimeline::gameplay));
  EXPECT_TRUE(
      hub.stage()->hasListener(rt::KeyboardEvent::KEY_DOWN, &hub, &MainTimeline::myKeyDown));
}

// Only the level's own clip is made, once, at the bottom of the container, in place.
TEST(FightSetUp, TheContainerMakesOnlyTheLevelsClip) {
  for (double lvl : {1, 5, 8}) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    zt::startFight(game, lvl);
    game.step(3);
    auto& world = zt::world(game);
    std::string name = "sol_" + std::to_string(static_cast<int>(lvl));
    EXPECT_EQ(levelClips(world), std::vector<std::string>{name});
    EXPECT_EQ(world.getChildIndex(&world.level(lvl)), 0);
    EXPECT_EQ(world.level(lvl).x(), 0);
    EXPECT_EQ(world.level(lvl).y(), 0);
    EXPECT_EQ(world.level(lvl).scaleX(), 1);
    EXPECT_EQ(world.level(lvl).rotation(), 0);
    EXPECT_TRUE(world.ground(lvl).hitTestPoint(400, 450, true));  // the floor
    EXPECT_FALSE(world.ground(lvl).hitTestPoint(400, 300, true));
  }
}

// The movie fits the classes of every level's fight: no frame script is registered for a frame
// its symbol lacks (the finger's trail had one frame of two), and every placed child bound to a
// member is of the member's class.
TEST(FightSetUp, EveryFightsClipsMatchTheirSymbols) {
  for (double lvl = 1; lvl <= 8; ++lvl) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    zt::startFight(game, lvl);
    game.step(3);
    EXPECT_FALSE(game.log().contains("ignored a frame script"));
    EXPECT_FALSE(game.log().contains("is not of the bound member's class"));
  }
}

// Level 7 chains into the closing sequence in the place: sol_8 comes in under sol_7, which the
// frame change keeps.
TEST(FightSetUp, AFrameChangeKeepsTheLevelClipsMadeBefore) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 7);
  game.script([&] {
    hub.lvl = 8;
    hub.cnt->gotoAndStop(8);
    hub.sky->gotoAndStop(8);
  });
  EXPECT_EQ(levelClips(zt::world(game)), (std::vector<std::string>{"sol_8", "sol_7"}));
}

// The sky's own piece is made by its frame 1 only: level 1's fresh sky keeps it on top.
TEST(FightSetUp, OnLevel1TheSkyAddsItsPiece) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  ASSERT_TRUE(hub.sky->sky_1);
  EXPECT_EQ(hub.sky->getChildIndex(hub.sky->sky_1.get()), hub.sky->numChildren() - 1);

  zt::GameHarness other;
  auto& hub2 = zt::startFight(other, 2);
  EXPECT_FALSE(hub2.sky->sky_1);
}

// How far the enemy may move in one running frame of an introduction: a level holds it still or
// lets it fall (a frame of a fall is a few units).
constexpr double kEnemyStep = 5;

// What the fight shows of the enemy: whether it is shown, its pose (the frame of its `anims`), the
// frames of the weapons it holds, its facing, and its place in the world (the camera eases the
// world on the stage).
struct EnemyShown {
  bool visible = false;
  int pose = 0;
  std::vector<int> weapons;
  bool facingRight = false;
  rt::Point at;

  static EnemyShown of(const fight::Enemy_Mc& enemy) {
    EnemyShown e;
    e.visible = true;
    for (const rt::DisplayObject* o = &enemy; o; o = o->parent())
      e.visible = e.visible && o->visible() && o->alpha() > 0;
    e.pose = enemy.anims->currentFrame();
    std::function<void(const rt::DisplayObject&)> weapons = [&](const rt::DisplayObject& o) {
      if (auto* weapon = dynamic_cast<const fight::WeaponClip*>(&o))
        e.weapons.push_back(weapon->currentFrame());
      o.visitChildren(weapons);
    };
    weapons(enemy);
    e.facingRight = enemy.scaleX() > 0;
    e.at = {enemy.x(), enemy.y()};
    return e;
  }
};

// The loading place opens the fight from its own enter-frame handler, so the fight's first frame
// comes before its first `gameplay`, and a level's first stade places and poses the enemy after
// the fight frame of the next one. The place is shown once that set-up has run: its first
// picture shown is the one the frames after it show. The status bar is hidden in the
// introduction, the finger's drawing too (mobile 2), the camera icon and the level's name show,
// and the enemy stands where and as its level put it (the running frame after may move it a
// little: a level holds it still, drifts it or lets it fall).
TEST(FightSetUp, EveryFightsFirstFrameShowsWhatItsFirstRunningFrameShows) {
  for (double lvl = 1; lvl <= 8; ++lvl) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    auto& hub = game.startAtMainMenu();
    game.script([&] {
      hub.userVars->set(shell::key::lvl, lvl);
      for (int n = 1; n <= fight::kHints; ++n) hub.userVars->set(shell::key::tuto_n(n), 2);
      hub.lvl = lvl;
      hub.gotoLoadingGameplay();
    });
    rt::Stage& stage = *game.player().stage();
    ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 400));
    ASSERT_EQ(hub.pauseReleaseTimer, 150);  // no gameplay yet: the set-up's own frame
    EXPECT_TRUE(stage.pictureHeld());
    ASSERT_TRUE(game.stepUntil([&] { return !stage.pictureHeld(); }, 5));
    auto& overlay = zt::overlay(game);
    auto& finger = *zt::world(game).finger;
    auto& name = *overlay.lieux->child<rt::MovieClip>("title");
    auto shown = [&] {
      return std::vector<bool>{overlay.statusBar->visible(), finger.dessin->visible(),
                               overlay.camicon->visible(), overlay.bulle->visible(),
                               name.visible()};
    };
    const std::vector<bool> first = shown();
    EXPECT_EQ(first, (std::vector<bool>{false, false, true, false, true}));
    const EnemyShown enemy = EnemyShown::of(zt::enemy(game));
    game.step();
    EXPECT_EQ(shown(), first);
    const EnemyShown next = EnemyShown::of(zt::enemy(game));
    EXPECT_EQ(next.visible, enemy.visible);
    EXPECT_EQ(next.pose, enemy.pose);
    EXPECT_EQ(next.weapons, enemy.weapons);
    EXPECT_EQ(next.facingRight, enemy.facingRight);
    EXPECT_NEAR(next.at.x, enemy.at.x, kEnemyStep);
    EXPECT_NEAR(next.at.y, enemy.at.y, kEnemyStep);
  }
}

// The test keys act in the fight place only, and 1 and 2 only toward levels 1 to 8 (2 on level 7
// opens the closing sequence).
TEST(FightSetUp, TestKeys) {
  struct Case {
    const char* name;
    double lvl, key;
    double lvlAfter;
    double placeAfter;  // 3: the loading place
  };
  const std::vector<Case> cases = {
      {"2 on level 3", 3, 50, 4, 3},      {"1 on level 3", 3, 49, 2, 3},
      {"1 on level 1", 1, 49, 1, 4},      {"2 on level 7", 7, 50, 8, 3},
      {"2 on level 8", 8, 50, 8, 4},      {"1 on level 8", 8, 49, 7, 3},
      {"not a number", 3, rt::NaN, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, c.lvl);
    game.player().keyDown(c.key);
    game.step();
    EXPECT_EQ(hub.lvl, c.lvlAfter);
    EXPECT_EQ(hub.gotoPlace, c.placeAfter);
  }
}

TEST(FightSetUp, KeyTAsksForOneHitOf15) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  for (int i = 0; i < 3; ++i) game.player().keyDown(84);
  game.step();
  // The enemy's damage step took it in the same frame: one hit of 15 x enemyDegat (0.675).
  EXPECT_EQ(hub.enemyHited, 0);
  EXPECT_EQ(hub.shotsGiven, 1);
  EXPECT_DOUBLE_EQ(hub.enemyEnergy, 100 - 15 * 0.675);
}

// The key listener outlives the fight place; from the menus the keys do nothing.
TEST(FightSetUp, TestKeysDoNothingOutsideTheFight) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 3);
  game.script([&] { hub.gotoSubMenu(); });
  game.player().keyDown(50);
  game.player().keyDown(84);
  game.step(2);
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.lvl, 3);
}

}  // namespace
