#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "shop/Symbol52_83.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

using shell::MainTimeline;
using shop::Symbol52_83;
using zt::pageOf;
using zt::tapButton;
namespace key = shell::key;

TEST(ResultsRule, CoinsWeighEnergyAndShotsEquallyWithShotsCappedAt100) {
  struct Case {
    double energy, shotsGiven, coins;
  };
  const std::vector<Case> cases = {
      {64, 37, 379},    // 240 + 138.75
      {100, 100, 750},  // a perfect fight
      {100, 150, 750},  // shots beyond 100 count 100
      {0, 150, 375},    //
      {0, 0, 0},        //
      {50, 0, 188},     // 187.5 rounds up
      {1, 1, 8},        // 3.75 + 3.75 = 7.5 rounds up
      {120, 0, 450},    // energy is not capped
  };
  for (const Case& c : cases) {
    double shots = Symbol52_83::shotsCounted(c.shotsGiven);
    EXPECT_EQ(shots, c.shotsGiven > 100 ? 100 : c.shotsGiven);
    EXPECT_EQ(Symbol52_83::coinsEarned(c.energy, shots, 750), c.coins)
        << "energy " << c.energy << ", shots " << c.shotsGiven;
  }
}

// The results page opened from the home page as the level box opens it, with the hub as a won
// fight leaves it and the record's level already advanced to `recordLvl`. The box has not run
// its set-up yet.
std::shared_ptr<Symbol52_83> openResults(zt::GameHarness& game, double energy, double shots,
                                         double recordLvl, double coins = 0) {
  if (!zt::openHomePage(game)) return nullptr;
  auto& hub = game.hub();
  game.script([&] {
    hub.energy = energy;
    hub.shotsGiven = shots;
    hub.record().set(key::lvl, recordLvl);
    hub.record().set(key::coins, coins);
    hub.submenuu->gotoAndStop(10);
  });
  return std::dynamic_pointer_cast<Symbol52_83>(hub.submenuu->getChildByName("boxx"));
}

// What one frame of the results box left behind.
struct Frame {
  double stade, sy, coinsInRecord;
  std::string energyShown;
};

// Steps the results page frame by frame until it has left page 10.
std::vector<Frame> runResults(zt::GameHarness& game, Symbol52_83& box) {
  auto& hub = game.hub();
  std::vector<Frame> frames;
  for (int tick = 0; tick < 1000 && pageOf(hub) == 10; ++tick) {
    game.step();
    if (pageOf(hub) != 10 || !box.allVars) continue;
    frames.push_back(
        {box.allVars->stade, box.allVars->sy, zt::coinsOf(hub), box.title3->vars().txx});
  }
  return frames;
}

// Stade 1 pauses 25 frames; each counting stade counts its frames, then pauses 25; stade 5 takes
// 35 frames, sliding out in the last 15 and the leaving one. The coins are paid once, as the
// box leaves.
TEST(Results, StadesRunOnTheirFrameCountsAndPayOnceAsTheBoxLeaves) {
  struct Case {
    double energy, shots, coins;
    int energyFrames, shotsFrames, coinsFrames;  // steps of 1.5, 1.5 and 3.75 to the targets
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, 0, 0},
      {64, 37, 379, 43, 25, 102},
      {100, 150, 750, 67, 67, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "energy " << c.energy << ", shots " << c.shots);
    zt::GameHarness game;
    auto box = openResults(game, c.energy, c.shots, 3, 1000);
    ASSERT_TRUE(box);
    auto& hub = game.hub();
    int ticksBefore106 = zt::soundsNamed(game, "sfx_106");
    int ticksBefore108 = zt::soundsNamed(game, "sfx_108");
    std::vector<Frame> frames = runResults(game, *box);
    ASSERT_EQ(pageOf(hub), 2);

    std::map<double, int> framesAt;
    for (const Frame& f : frames) ++framesAt[f.stade];
    EXPECT_EQ(framesAt[1], 25);
    EXPECT_EQ(framesAt[2], 25 + c.energyFrames);
    EXPECT_EQ(framesAt[3], 25 + c.shotsFrames);
    EXPECT_EQ(framesAt[4], 25 + c.coinsFrames);
    EXPECT_EQ(framesAt[5], 35);
    int sliding = 0;
    for (const Frame& f : frames) sliding += f.sy == 2000;
    EXPECT_EQ(sliding, 15);
    EXPECT_EQ(frames.back().sy, 2000);
    for (const Frame& f : frames) EXPECT_EQ(f.coinsInRecord, 1000);
    EXPECT_EQ(zt::coinsOf(hub), 1000 + c.coins);
    // Nothing counted, nothing ticks.
    EXPECT_EQ(zt::soundsNamed(game, "sfx_106") > ticksBefore106, c.energy > 0);
    EXPECT_EQ(zt::soundsNamed(game, "sfx_108") > ticksBefore108, c.shots > 0);

    // The home page saves the new balance and the counter counts up to it.
    EXPECT_EQ(zt::storedData(game.dataDir())["userVars"]["coins"], 1000 + c.coins);
    std::string balance = rt::es::numberToString(1000 + c.coins);
    EXPECT_TRUE(game.stepUntil([&] { return zt::counterText(hub) == balance; }, 300));
    EXPECT_EQ(zt::coinsOf(hub), 1000 + c.coins);
  }
}

// Energy 64 counts 0, 1.5, ... 63, 64.5 and then rests on 64: the shown value passes the target
// for one frame.
TEST(Results, ACounterPassesItsTargetByLessThanAStepForOneFrame) {
  zt::GameHarness game;
  auto box = openResults(game, 64, 0, 3);
  ASSERT_TRUE(box);
  std::vector<std::string> shown;
  for (const Frame& f : runResults(game, *box))
    if (shown.empty() || shown.back() != f.energyShown) shown.push_back(f.energyShown);
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
            (std::vector<std::string>{"63", "65", "64"}));
}

// The box slides in from 1000 above its place; the first counting frame ticks with the stade's
// sound, a jiggle and a pop of the value, and then every sixth frame.
TEST(Results, SlidesInAndTicksEverySixthCountingFrame) {
  zt::GameHarness game;
  auto box = openResults(game, 30, 0, 3);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  game.step();
  EXPECT_DOUBLE_EQ(box->y(), 240 - 1000 + 1000 * 0.35);
  EXPECT_EQ(box->allVars->sy, 240);
  EXPECT_EQ(box->title1->vars().txx, hub.text(72));
  EXPECT_EQ(box->title2->vars().txx, hub.text(73));
  EXPECT_EQ(box->title2->vars().textSize, 8);
  EXPECT_EQ(box->title4->vars().txx, hub.text(74));
  EXPECT_EQ(box->title4->vars().textSize, 8);
  game.step(24);
  ASSERT_EQ(box->allVars->stade, 1);
  double restX = box->x(), restY = box->y();
  double popBefore = box->title3->scaleX();
  int ticksBefore = zt::soundsNamed(game, "sfx_106");

  game.runtime().random().script({0.75, 0.25});  // the jiggle: +0.6 across, -0.4 down
  game.step();                                   // the first counting frame
  ASSERT_EQ(box->allVars->stade, 2);
  EXPECT_EQ(box->allVars->energyb, 1.5);
  EXPECT_DOUBLE_EQ(box->x(), restX + (400 - restX) * 0.35 + 0.6);
  EXPECT_DOUBLE_EQ(box->y(), restY + (240 - restY) * 0.35 - 0.4);
  EXPECT_DOUBLE_EQ(box->title3->scaleX(), (popBefore + (2.8 - popBefore) * 0.5) * 1.2);
  EXPECT_EQ(box->title3->scaleY(), box->title3->scaleX());
  EXPECT_EQ(zt::soundsNamed(game, "sfx_106"), ticksBefore + 1);
  // 20 counting frames for 30 energy: ticks on frames 1, 7, 13 and 19.
  game.step(19);
  EXPECT_EQ(box->allVars->energyb, 30);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_106"), ticksBefore + 4);
}

// A scripted win of level 1 (the hub as the fight leaves it) through "Level completed" and the
// level box: the results count the coins into the record, then the home page saves them.
TEST(Results, AWonFirstLevelPaysItsCoinsThroughTheLevelBoxAndReturnsHome) {
  zt::GameHarness game;
  auto& hub = zt::startNewGame(game);
  game.script([&] { hub.record().set(key::dailyGiftDate, hub.date); });
  auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  ASSERT_TRUE(difficulty);
  tapButton(game, *difficulty->mc1);                                     // Normal
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 200));  // the fight place
  ASSERT_EQ(hub.lvl, 1);
  EXPECT_EQ(hub.energy, 100);
  EXPECT_EQ(hub.shotsGiven, 0);
  game.step(10);

  // Level 1 won with 64 energy left and 37 hits, as the fight and the level script leave it.
  game.script([&] {
    hub.energy = 64;
    hub.shotsGiven = 37;
    hub.fromWin = 2;
    hub.gotoSubMenu();
  });
  auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(level);
  EXPECT_EQ(zt::captionOf(*level->title1), rt::es::toUpperCase(hub.text(67)) + " 1/7");
  tapButton(game, *level->mc2);
  ASSERT_EQ(pageOf(hub), 10);
  EXPECT_EQ(hub.record().number(key::lvl), 2);

  auto results = zt::shownBox<Symbol52_83>(game, *hub.submenuu);
  ASSERT_TRUE(results);
  ASSERT_TRUE(game.stepUntil([&] { return pageOf(hub) != 10; }, 600));
  EXPECT_EQ(results->coins->child<rt::TextField>("txx")->text(), "379");
  EXPECT_EQ(pageOf(hub), 2);
  EXPECT_EQ(zt::coinsOf(hub), 379);
  auto stored = zt::storedData(game.dataDir())["userVars"];
  EXPECT_EQ(stored["coins"], 379);
  EXPECT_EQ(stored["lvl"], 2);
  ASSERT_TRUE(zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu));
  EXPECT_TRUE(game.stepUntil([&] { return zt::counterText(hub) == "379"; }, 300));
  game.step(200);
  EXPECT_EQ(zt::coinsOf(hub), 379);  // paid once
}

// After the closing sequence (level 8 won, the record's level back at 1) the sub menu shows the
// results at once, and they go on to the end page.
TEST(Results, AfterTheClosingSequenceTheResultsLeadToTheEndPage) {
  zt::GameHarness game;
  ASSERT_TRUE(zt::openHomePage(game));
  auto& hub = game.hub();
  game.script([&] {
    hub.record().set(key::coins, 40);
    hub.gotoLoadingGameplay();
  });
  game.step();
  game.script([&] {
    hub.record().set(key::lvl, 1);
    hub.lvl = 8;
    hub.energy = 100;
    hub.shotsGiven = 120;
    hub.fromWin = 2;
    hub.gotoSubMenu();
  });
  ASSERT_EQ(pageOf(hub), 10);
  ASSERT_TRUE(game.stepUntil([&] { return pageOf(hub) != 10; }, 800));
  EXPECT_EQ(pageOf(hub), 11);
  EXPECT_EQ(zt::coinsOf(hub), 790);
}

}  // namespace
