#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "levels/Cues.h"
#include "levels/Level.h"
#include "levels/LevelMarker_Mc.h"
#include "levels/sol_1.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/game/FightSupport.h"

namespace {

// ---- A tiny synthetic level on the framework, played as level 2 ----

struct TinyVars : levels::LevelVars {
  double calls = 0;  // running calls of prog
};

// Stade 1 leaves after the table's first countdown (250 for level 2); stades 2 and 3 have a
// countdown of 0, so 1 -> 2 -> 3 -> 4 pass in one call; stade 4 counts 3 and hands the fight
// over; stade 5 waits for act 2, counts 2 and wins.
class TinyLevel : public levels::Level<TinyLevel, 2, TinyVars> {
 public:
  std::vector<std::pair<double, double>> blocks;  // (running call, stade) of every block run
  int wins = 0;

  void setUp(shell::MainTimeline& hub, fight::Container_140&, TinyVars&) { hub.act = 0; }
  void runningFrame(Call& call) {
    double n = ++call.v.calls;
    auto block = [&](double stade) {
      if (!call.at(stade)) return false;
      blocks.emplace_back(n, stade);
      return true;
    };
    if (block(1) && call.countdown()) call.go(2, 0);
    if (block(2) && call.countdown()) call.go(3, 0);
    if (block(3) && call.countdown()) call.go(4, 3);
    if (block(4) && call.countdown()) {
      handOver(call.hub);
      call.go(5, 2);
    }
    if (call.hub.act == 2 && block(5) && call.countdown()) {
      ++wins;
      win(call.hub);
    }
  }
  bool listening() {
    return hasListener(rt::Event::ENTER_FRAME, static_cast<Level*>(this), &Level::prog);
  }
};

struct TinyFight {
  zt::GameHarness game;
  shell::MainTimeline* hub = nullptr;
  std::shared_ptr<TinyLevel> level;

  TinyFight() {
    game.player().classes().add<TinyLevel>("sol_2");
    hub = &zt::startFight(game, 2);
    level = std::dynamic_pointer_cast<TinyLevel>(hub->cnt->sol[1]);
    zt::holdFinger(game);
  }
  // The blocks run in running call n.
  std::vector<double> blocksOfCall(double n) const {
    std::vector<double> stades;
    for (const auto& [call, stade] : level->blocks)
      if (call == n) stades.push_back(stade);
    return stades;
  }
};

TEST(LevelFramework, TheSetUpWritesStade1AndTheTablesCountdownThenStopsAndListens) {
  TinyFight fight;
  ASSERT_TRUE(fight.level);
  ASSERT_TRUE(fight.level->allVars);
  EXPECT_EQ(fight.level->allVars->stade, 1);
  EXPECT_EQ(fight.level->allVars->timer, 250);
  EXPECT_FALSE(fight.level->redCercle->visible());
  EXPECT_FALSE(fight.level->isPlaying());
  EXPECT_TRUE(fight.level->listening());
  EXPECT_EQ(fight.hub->cnt->getChildIndex(fight.level.get()), 0);
}

// Stade 1's countdown of 250 leaves in call 251, and in that call stades 2 and 3 (countdown 0)
// pass too: stade 4 is entered with 3 and already counted once.
TEST(LevelFramework, ChainedStadesWhoseCountdownIsZeroPassInOneCall) {
  TinyFight fight;
  fight.game.step(250);
  EXPECT_EQ(fight.level->allVars->stade, 1);
  EXPECT_EQ(fight.level->allVars->timer, 0);
  fight.game.step();
  EXPECT_EQ(fight.blocksOfCall(251), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(fight.level->allVars->stade, 4);
  EXPECT_EQ(fight.level->allVars->timer, 2);
}

// Stade 4, entered in call 251 with 3, leaves in call 254: the hand-over, customAnim 0 then act 1.
TEST(LevelFramework, ACountdownOfTLeavesTCallsLater) {
  TinyFight fight;
  fight.game.script([&] { fight.hub->customAnim = 51; });
  fight.game.step(253);
  EXPECT_EQ(fight.hub->act, 0);
  EXPECT_EQ(fight.level->allVars->stade, 4);
  fight.game.step();
  EXPECT_EQ(fight.hub->act, 1);
  EXPECT_EQ(fight.hub->customAnim, 0);
  EXPECT_EQ(fight.level->allVars->stade, 5);
  EXPECT_EQ(fight.blocksOfCall(254), (std::vector<double>{4}));
}

// Frozen frames (the test stands in for the pause rule) neither call the script nor count: the
// exit of stade 1 comes 30 frames later.
TEST(LevelFramework, FrozenFramesDoNotCount) {
  TinyFight fight;
  fight.game.step(100);
  fight.game.script([&] { fight.hub->pausedd = 2; });
  fight.game.step(30);
  EXPECT_EQ(fight.level->allVars->calls, 100);
  EXPECT_EQ(fight.level->allVars->timer, 150);
  fight.game.script([&] { fight.hub->pausedd = 1; });
  fight.game.step(150);
  EXPECT_EQ(fight.level->allVars->stade, 1);
  fight.game.step();
  EXPECT_EQ(fight.level->allVars->stade, 4);
  EXPECT_EQ(fight.level->allVars->calls, 251);
}

// The win: fromWin 2 and the sub menu in one frame; the next frame the guard drops allVars and
// the listener, once; gotoSubMenu is never called again.
TEST(LevelFramework, AfterTheWinTheGuardRunsOnceAndClearsAllVars) {
  TinyFight fight;
  auto& hub = *fight.hub;
  ASSERT_TRUE(fight.game.stepUntil([&] { return hub.act == 1; }, 300));
  // The fight's report of a beaten enemy (stands in for the enemy's defeat).
  fight.game.script([&] { hub.act = 2; });
  fight.game.step(2);
  EXPECT_EQ(hub.gotoPlace, 4);
  fight.game.step();
  EXPECT_EQ(fight.level->wins, 1);
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.fromWin, 2);
  EXPECT_EQ(hub.submenuu->currentFrame(), 8);  // "Level completed"
  EXPECT_TRUE(fight.level->allVars);
  EXPECT_TRUE(fight.level->listening());

  fight.game.step();
  EXPECT_FALSE(fight.level->allVars);
  EXPECT_FALSE(fight.level->listening());
  auto blocks = fight.level->blocks.size();
  fight.game.step(20);
  EXPECT_EQ(fight.level->wins, 1);
  EXPECT_EQ(fight.level->blocks.size(), blocks);
  EXPECT_EQ(hub.submenuu->currentFrame(), 8);
  EXPECT_TRUE(fight.game.warningLines().empty());
}

// A lost fight never reaches the level's finisher: it waits in stade 5 until the fight place
// is left, then stops by its guard.
TEST(LevelFramework, ALostFightLeavesTheLevelWaitingUntilItsGuardStopsIt) {
  TinyFight fight;
  auto& hub = *fight.hub;
  ASSERT_TRUE(fight.game.stepUntil([&] { return hub.act == 1; }, 300));
  fight.game.script([&] { hub.act = 3; });
  ASSERT_TRUE(fight.game.stepUntil([&] { return hub.gotoPlace == 2; }, 200));
  EXPECT_EQ(fight.level->wins, 0);
  EXPECT_EQ(hub.fromLoose, 2);                 // the sub menu saw the fight's fromWin 3
  EXPECT_EQ(hub.submenuu->currentFrame(), 7);  // "You're dead"
  fight.game.step();
  EXPECT_FALSE(fight.level->allVars);
  EXPECT_FALSE(fight.level->listening());
}

// Level 1's gate hides its marker in every frozen frame; a running frame leaves it as it is.
TEST(LevelFramework, Level1HidesItsMarkerWhileFrozen) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  auto level = std::dynamic_pointer_cast<levels::sol_1>(hub.cnt->sol[0]);
  ASSERT_TRUE(level);
  zt::holdFinger(game);
  game.script([&] { level->redCercle->setVisible(true); });
  game.step(3);
  EXPECT_TRUE(level->redCercle->visible());
  game.script([&] { hub.pausedd = 2; });
  game.step();
  EXPECT_FALSE(level->redCercle->visible());
}

// ---- The marker's rules ----

TEST(LevelMarker, APointPassesAtTheRadiusAndASwipeAtItsThreshold) {
  using levels::MarkerSign;
  EXPECT_DOUBLE_EQ(levels::distance(368, 327, 368 + 45, 327 + 60), 75);
  EXPECT_TRUE(levels::onMarker(75, 75));
  EXPECT_FALSE(levels::onMarker(75.01, 75));
  EXPECT_FALSE(levels::onMarker(std::nan(""), 75));

  struct Case {
    MarkerSign sign;
    double speedX, speedY;
    bool swiped;
  };
  const std::vector<Case> cases = {
      {MarkerSign::down, 0, 20, true},
      {MarkerSign::down, 0, 19.9, false},
      {MarkerSign::down, 0, -40, false},
      {MarkerSign::up, 0, -20, true},
      {MarkerSign::up, 0, 20, false},
      {MarkerSign::left, -20, 0, true},
      {MarkerSign::left, -19.9, 0, false},
      {MarkerSign::right, 20, 0, true},
      {MarkerSign::right, 0, 50, false},
      {MarkerSign::touch, 0, 0, true},
      {MarkerSign::down, 0, std::nan(""), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sign " << static_cast<int>(c.sign) << " speed " << c.speedX
                                    << ", " << c.speedY);
    EXPECT_EQ(levels::swiped(c.sign, c.speedX, c.speedY, 20), c.swiped);
  }
}

// ---- Cues ----

// 2 x round(random x m + 1) + base, halves up.
TEST(LevelCues, TheRandomVariantPicksTheNeighbouringEffects) {
  struct Case {
    double random, m, effect;
  };
  const std::vector<Case> cases = {{0, 2, 12},      {0.2499, 2, 12}, {0.25, 2, 14}, {0.7499, 2, 14},
                                   {0.75, 2, 16},   {0.9999, 2, 16}, {0, 3, 12},    {0.5, 3, 16},
                                   {0.8333, 3, 16}, {0.8334, 3, 18}};
  zt::GameOptions options;
  for (const auto& c : cases) options.random.push_back(c.random);
  zt::GameHarness game(options);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "random " << c.random << ", m " << c.m);
    EXPECT_EQ(levels::randomVariant(10, c.m), c.effect);
  }
}

// The debris request's fields, the bubble, the shake and the pose reach the hub; an effect
// plays the effect clip from its frame.
TEST(LevelCues, CuesWriteTheHubsFightVariables) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  game.script([&] {
    levels::debris(
        hub, {.count = 3, .kind = 2, .x = 10, .y = 20, .speedX = 30, .speedY = -40, .scale = 1.5});
    levels::bubble(hub, 4, 2);
    levels::shake(hub, 65);
    levels::pose(hub, 35, 6);
    levels::music(hub, 9);
    levels::effect(hub, 96);
  });
  EXPECT_EQ(hub.partsGo, 3);
  EXPECT_EQ(hub.partsGoTypee, 2);
  EXPECT_EQ(hub.partsGoPosiX, 10);
  EXPECT_EQ(hub.partsGoPosiY, 20);
  EXPECT_EQ(hub.partsGoSpeedX, 30);
  EXPECT_EQ(hub.partsGoSpeedY, -40);
  EXPECT_EQ(hub.partsGoScale, 1.5);
  EXPECT_EQ(hub.bulleMsg, 4);
  EXPECT_EQ(hub.bulleWho, 2);
  EXPECT_EQ(hub.shake, 65);
  EXPECT_EQ(hub.customAnim, 35);
  EXPECT_EQ(hub.emotion, 6);
  EXPECT_EQ(hub.music, 9);
  EXPECT_EQ(hub.muzsfx->sfx->currentFrame(), 96);
}

}  // namespace
