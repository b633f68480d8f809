#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "tests/support/game/DrawnBounds.h"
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
    EXPECT_FALSE(game.log().contains("is not of the class its scripts expect"));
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

// A fight on level `lvl` entered from the loading place, as the home page's play leads there,
// with every hint seen (none freezes the fight). `touch` runs as the loading place starts (a
// finger put down there, say). Returns after the set-up's own frame: no gameplay yet, its
// picture held.
MainTimeline& enterFromLoading(zt::GameHarness& game, double lvl,
                               const std::function<void()>& touch = {}) {
  auto& hub = game.startAtMainMenu();
  game.script([&] {
    hub.userVars->set(shell::key::lvl, lvl);
    for (int n = 1; n <= fight::kHints; ++n) hub.userVars->set(shell::key::tuto_n(n), 2);
    hub.lvl = lvl;
    hub.gotoLoadingGameplay();
  });
  if (touch) touch();
  if (!game.stepUntil([&] { return hub.gotoPlace == 4; }, 400)) return hub;
  EXPECT_EQ(hub.pauseReleaseTimer, 150);
  EXPECT_TRUE(game.player().stage()->pictureHeld());
  return hub;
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
    auto& hub = enterFromLoading(game, lvl);
    rt::Stage& stage = *game.player().stage();
    ASSERT_EQ(hub.gotoPlace, 4);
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

// The first pictures shown of a fight, after its held first running frame.
constexpr int kFirstPictures = 15;

// A point as the tests' messages show it.
std::string at(double x, double y) {
  return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}

// The trail starts on the finger: in every fight's first pictures each of its steps stands within
// the ground the finger has covered since the held first running frame (widened by the level's
// push), whether the pointer rests where the home page's play was tapped or a finger is held down.
TEST(FightSetUp, EveryFightsTrailStartsOnTheFinger) {
  struct Case {
    const char* what;
    double x, y;
    bool pressed;
  };
  const std::vector<Case> cases = {{"untouched at the home page's play", 597, 262, false},
                                   {"held at the lower left", 120, 430, true}};
  std::vector<std::string> strays;  // the first stray step of each fight
  for (const Case& c : cases) {
    for (double lvl = 1; lvl <= 8; ++lvl) {
      SCOPED_TRACE(testing::Message() << c.what << ", level " << lvl);
      zt::GameHarness game;
      auto& hub = enterFromLoading(game, lvl, [&] {
        if (c.pressed) {
          zt::holdFinger(game, c.x, c.y);
        } else {
          game.player().pointerMove(c.x, c.y);
        }
      });
      ASSERT_EQ(hub.gotoPlace, 4);
      rt::Stage& stage = *game.player().stage();
      auto& world = zt::world(game);
      const fight::Finger_Mc& finger = *world.finger;
      game.step();
      ASSERT_TRUE(stage.pictureHeld());
      rt::Bounds covered;
      covered.add(finger.x(), finger.y());
      double push = 0;
      std::string stray;
      for (int picture = 1; picture <= kFirstPictures && stray.empty(); ++picture) {
        game.step();
        ASSERT_FALSE(stage.pictureHeld());
        covered.add(finger.x(), finger.y());
        push = std::max(push, std::abs(hub.shadowForceSpeedX));
        for (int i = 1; i <= 5 && stray.empty(); ++i) {
          const fight::PoolItem& step = *world.shadow[static_cast<std::size_t>(i) - 1];
          if (step.x() < covered.minX - push || step.x() > covered.maxX + push ||
              step.y() < covered.minY || step.y() > covered.maxY)
            stray = std::string(c.what) + ", level " + std::to_string(static_cast<int>(lvl)) +
                    ", picture " + std::to_string(picture) + ": step " + std::to_string(i) +
                    " at " + at(step.x(), step.y()) + ", the finger at " +
                    at(finger.x(), finger.y());
        }
      }
      if (!stray.empty()) strays.push_back(stray);
    }
  }
  EXPECT_EQ(strays, std::vector<std::string>{});
}

// A fight that opens with its enemy knocked down shows the stars rising from the enemy from its
// first picture: on the stage they stand over its origin, between it and 30 above it (as far off
// as the enemy has moved since), and their ring, as drawn, meets the enemy as drawn.
TEST(FightSetUp, TheStarsOfAFightOpeningKnockedDownStartOnTheEnemy) {
  std::vector<double> opensKnockedDown;
  std::vector<std::string> strays;  // the first stray picture of each fight
  for (double lvl = 1; lvl <= 8; ++lvl) {
    SCOPED_TRACE(testing::Message() << "level " << lvl);
    zt::GameHarness game;
    auto& hub = enterFromLoading(game, lvl);
    ASSERT_EQ(hub.gotoPlace, 4);
    rt::Stage& stage = *game.player().stage();
    auto& world = zt::world(game);
    const fight::Enemy_Mc& enemy = *world.enemy;
    rt::MovieClip& stars = *world.stars;
    game.step();
    ASSERT_TRUE(stage.pictureHeld());
    if (hub.knocked != 2) continue;
    opensKnockedDown.push_back(lvl);
    rt::Point last = {enemy.x(), enemy.y()};
    double moved = 0;
    std::string stray;
    for (int picture = 1; picture <= kFirstPictures && stray.empty(); ++picture) {
      game.step();
      ASSERT_FALSE(stage.pictureHeld());
      ASSERT_EQ(stars.currentFrame(), 2);
      moved += std::abs(enemy.x() - last.x) + std::abs(enemy.y() - last.y);
      last = {enemy.x(), enemy.y()};
      rt::Point shown = stars.localToGlobal({0, 0});
      rt::Point origin = enemy.localToGlobal({0, 0});
      rt::Bounds ring = zt::drawnBounds(stars);
      rt::Bounds body = zt::drawnBounds(enemy);
      ASSERT_FALSE(ring.empty);
      const double slack = moved + 1e-9;
      bool overOrigin = std::abs(shown.x - origin.x) <= slack && shown.y <= origin.y + slack &&
                        shown.y >= origin.y - 30 - slack;
      bool ringOnEnemy = ring.maxX >= body.minX && ring.minX <= body.maxX &&
                         ring.maxY >= body.minY && ring.minY <= body.maxY;
      if (!overOrigin || !ringOnEnemy)
        stray = "level " + std::to_string(static_cast<int>(lvl)) + ", picture " +
                std::to_string(picture) + ": the stars at " + at(shown.x, shown.y) +
                ", their ring " + at(ring.minX, ring.minY) + ".." + at(ring.maxX, ring.maxY) +
                "; the enemy at " + at(origin.x, origin.y) + ", drawn " + at(body.minX, body.minY) +
                ".." + at(body.maxX, body.maxY);
    }
    if (!stray.empty()) strays.push_back(stray);
  }
  EXPECT_EQ(opensKnockedDown, (std::vector<double>{3, 4, 7}));
  EXPECT_EQ(strays, std::vector<std::string>{});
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
