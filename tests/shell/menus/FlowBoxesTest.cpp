#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/device/DeviceRequest.h"
#include "runtime/es/Text.h"
#include "runtime/net/Navigate.h"
#include "runtime/timeline/Instantiate.h"
#include "shell/menus/MenuBox_1copy3_276.h"
#include "shell/menus/MenuBox_6copy3_78.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "shell/menus/MenuBox_6copy7_90.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "shop/Symbol52_83.h"
#include "tests/shell/menus/FlowTestSupport.h"

namespace {

using shell::MainTimeline;
using zt::captionOf;
using zt::iconOf;
using zt::tapButton;
using Kind = rt::DeviceRequest::Kind;

rt::Object& record(MainTimeline& hub) {
  return *hub.userVars;
}

// A fight on level `lvl` as the home box starts it (the record's level copied to the hub). The
// fight place is not built yet: the fight is faked on the loading place, before it moves on.
void enterFight(zt::GameHarness& game, double lvl) {
  auto& hub = game.hub();
  game.script([&] {
    record(hub).set("lvl", lvl);
    hub.lvl = lvl;
    hub.gotoLoadingGameplay();
  });
  game.step(10);
  ASSERT_EQ(hub.gotoPlace, 3);
}

// The end of a fight as the level scripts and the fight write it: fromWin 2 (won) or 3 (lost),
// then the sub menu. A quit writes no flag.
void endFight(zt::GameHarness& game, double fromWin) {
  auto& hub = game.hub();
  game.script([&] {
    if (!std::isnan(fromWin)) hub.fromWin = fromWin;
    hub.gotoSubMenu();
  });
}

// A new game on the sub menu with a record of these lives and today's gift already given.
MainTimeline& startWithRecord(zt::GameHarness& game, double lives) {
  auto& hub = zt::startNewGame(game);
  game.script([&] {
    record(hub).set("lives", lives);
    record(hub).set("dailyGiftDate", hub.date);
  });
  return hub;
}

int subMenuPageOf(MainTimeline& hub) {
  return hub.submenuu->currentFrame();
}

// The pages the sub menu shows from now on, tapping the play buttons of "Level completed" and
// the level box as soon as they show, until the home page or the results page.
std::vector<int> walkToTheEnd(zt::GameHarness& game) {
  auto& hub = game.hub();
  std::vector<int> pages;
  for (int tick = 0; tick < 1000; ++tick) {
    int page = subMenuPageOf(hub);
    if (pages.empty() || pages.back() != page) pages.push_back(page);
    if (page == 2 || page == 10) break;
    if (page == 8) {
      if (auto box = zt::shownBox<shell::MenuBox_6copy5_79>(game, *hub.submenuu)) {
        tapButton(game, *box->mc1);
        continue;
      }
    }
    if (page == 9) {
      if (auto box = zt::shownBox<shell::MenuBox_6copy4_80>(game, *hub.submenuu)) {
        tapButton(game, *box->mc2);
        continue;
      }
    }
    game.step();
  }
  return pages;
}

// Every way a fight can end, walked by taps through the sub menu; then a later fight is quit
// (no flag written), which must count for nothing.
TEST(SubMenuFlow, EveryOutcomeOfAFightCountsExactlyOnce) {
  struct Case {
    const char* name;
    double lives, fightLevel, fromWin, recordLevelBefore;
    std::vector<int> pages;
    double livesAfter, lvlAfter;
    size_t adRequests;
  };
  const double nan = rt::NaN;
  const std::vector<Case> cases = {
      {"won level 3", 5, 3, 2, 3, {8, 9, 10}, 5, 4, 1},
      {"won level 6", 2, 6, 2, 6, {8, 9, 10}, 2, 7, 1},
      // The test keys: back from the closing sequence (record at 8) with the 1 key to level 5,
      // won. The record stays at the closing sequence.
      {"won level 5 with the record at 8", 5, 5, 2, 8, {8, 9, 10}, 5, 8, 1},
      // The closing sequence has set the record's level back to 1 itself.
      {"closing sequence", 5, 8, 2, 1, {10}, 5, 1, 0},
      {"lost with 3 lives", 3, 5, 3, 5, {7, 9, 2}, 2, 5, 0},
      {"lost the last life", 1, 4, 3, 4, {7, 9, 12, 2}, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto& hub = startWithRecord(game, c.lives);
    enterFight(game, c.fightLevel);
    game.script([&] { record(hub).set("lvl", c.recordLevelBefore); });
    endFight(game, c.fromWin);
    EXPECT_EQ(walkToTheEnd(game), c.pages);
    EXPECT_EQ(record(hub).get("lives").toNumber(), c.livesAfter);
    EXPECT_EQ(record(hub).get("lvl").toNumber(), c.lvlAfter);
    EXPECT_EQ(hub.fromWin, 1);
    // A record the game wrote itself reads back without a repair.
    std::size_t warnings = game.warningLines().size();
    shell::checkStoredRecord(record(hub));
    EXPECT_EQ(game.warningLines().size(), warnings) << game.warningLines().back();
    game.step();
    EXPECT_EQ(game.advertising().requests(Kind::loadInterstitial).size(), c.adRequests);

    // A later fight quit from its pause panel: the sub menu opens on the home page.
    enterFight(game, record(hub).get("lvl").toNumber());
    endFight(game, nan);
    game.step(2);
    EXPECT_EQ(subMenuPageOf(hub), 2);
    EXPECT_EQ(record(hub).get("lives").toNumber(), c.livesAfter);
    EXPECT_EQ(record(hub).get("lvl").toNumber(), c.lvlAfter);
    EXPECT_EQ(game.advertising().requests(Kind::loadInterstitial).size(), c.adRequests);
  }
}

// After a loss the real quit confirmation ("Yes") leads to the home page, not to a second
// "You're dead".
TEST(SubMenuFlow, QuittingAFightAfterALossTakesNoSecondLife) {
  zt::GameHarness game;
  auto& hub = startWithRecord(game, 3);
  enterFight(game, 2);
  endFight(game, 3);
  EXPECT_EQ(walkToTheEnd(game).back(), 2);
  EXPECT_EQ(record(hub).get("lives").toNumber(), 2);

  enterFight(game, 2);
  std::shared_ptr<rt::MovieClip> panel;
  game.script([&] {
    panel = std::static_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("ButtonIcons"));
    panel->gotoAndStop(5);
    hub.addChild(panel);
  });
  auto quit = zt::mount<shell::MenuBox_1copy3_276>(game, *panel, 400, 240);
  game.step(2);
  tapButton(game, *quit->mc1);
  EXPECT_EQ(hub.gotoPlace, 2);
  game.step(2);
  EXPECT_EQ(subMenuPageOf(hub), 2);
  game.step(200);
  EXPECT_EQ(subMenuPageOf(hub), 2);
  EXPECT_EQ(record(hub).get("lives").toNumber(), 2);
}

TEST(LevelCompleted, ArmsTheAdvertisementDecisionOnceAndTheLevelBoxBlinksTheLevelsLeft) {
  zt::GameHarness game;
  auto& hub = startWithRecord(game, 4);
  enterFight(game, 3);
  endFight(game, 2);
  auto completed = zt::shownBox<shell::MenuBox_6copy5_79>(game, *hub.submenuu);
  ASSERT_TRUE(completed);
  game.step();
  EXPECT_EQ(captionOf(*completed->title1), rt::es::toUpperCase(hub.text(70)));
  EXPECT_EQ(zt::holderOf(*completed->title1)->currentFrame(), 4);
  EXPECT_EQ(iconOf(*completed->mc1), 2);
  game.step(30);
  EXPECT_EQ(subMenuPageOf(hub), 8);  // waits for the tap
  EXPECT_TRUE(hub.ourAdVars->get("checkUp").isUndefined());

  tapButton(game, *completed->mc1);
  EXPECT_EQ(subMenuPageOf(hub), 9);
  EXPECT_EQ(hub.ourAdVars->get("checkUp").toNumber(), 2);
  game.step();
  EXPECT_EQ(hub.ourAdVars->get("checkUp").toNumber(), 1);
  EXPECT_EQ(game.advertising().requests(Kind::loadInterstitial).size(), 1u);

  auto level = zt::shownBox<shell::MenuBox_6copy4_80>(game, *hub.submenuu);
  ASSERT_TRUE(level);
  game.step();
  EXPECT_EQ(captionOf(*level->title1), rt::es::toUpperCase(hub.text(67)) + " 3/7");
  EXPECT_EQ(zt::holderOf(*level->title1)->currentFrame(), 7);
  EXPECT_EQ(captionOf(*level->title2), rt::es::toUpperCase(hub.text(68)));
  EXPECT_EQ(captionOf(*level->title4), rt::es::toUpperCase(hub.text(69)));
  EXPECT_EQ(captionOf(*level->title5), "4");
  EXPECT_EQ(captionOf(*level->title6), "4");
  EXPECT_EQ(captionOf(*level->mc1), rt::es::toUpperCase(hub.text(71)));
  EXPECT_EQ(iconOf(*level->mc2), 2);

  // The levels left and their picture blink: hidden 25 frames, then shown and hidden 26 each.
  game.script([&] { hub.submenuu->gotoAndStop(2); });
  game.script([&] { hub.submenuu->gotoAndStop(9); });
  level = std::dynamic_pointer_cast<shell::MenuBox_6copy4_80>(hub.submenuu->getChildByName("boxx"));
  std::vector<bool> shown;
  for (int call = 1; call <= 80; ++call) {
    game.step();  // the box's prog runs from the frame after the page's first
    shown.push_back(level->title6->visible());
    EXPECT_EQ(level->plaster2->visible(), level->title6->visible());
    EXPECT_TRUE(level->title5->visible());
  }
  for (int call = 1; call <= 80; ++call) {
    bool expected = call > 25 && (call - 26) % 52 < 26;
    EXPECT_EQ(shown[call - 1], expected) << "call " << call;
  }

  // The walkthrough opens its page and leaves the box where it is.
  tapButton(game, *level->mc1);
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  EXPECT_EQ(rt::openedLinks()[0].url, shell::gameSettings().walkthroughUrl);
  EXPECT_EQ(subMenuPageOf(hub), 9);

  tapButton(game, *level->mc2);
  EXPECT_EQ(subMenuPageOf(hub), 10);
  EXPECT_EQ(record(hub).get("lvl").toNumber(), 4);
  EXPECT_EQ(hub.fromWin, 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<shop::Symbol52_83>(hub.submenuu->getChildByName("boxx")));
  game.step(300);
  EXPECT_EQ(game.advertising().requests(Kind::loadInterstitial).size(), 1u);
}

TEST(YoureDead, ShowsFor150FramesThenTakesALifeAndTheLevelBoxBlinksTheLives) {
  zt::GameHarness game;
  auto& hub = startWithRecord(game, 3);
  enterFight(game, 5);
  endFight(game, 3);
  EXPECT_EQ(hub.fromLoose, 2);
  auto dead = zt::shownBox<shell::MenuBox_6copy3_78>(game, *hub.submenuu);
  ASSERT_TRUE(dead);  // its first frame shown
  game.step(149);
  EXPECT_EQ(captionOf(*dead->title1), rt::es::toUpperCase(hub.text(66)));
  EXPECT_EQ(zt::holderOf(*dead->title1)->currentFrame(), 1);
  EXPECT_EQ(subMenuPageOf(hub), 7);
  EXPECT_EQ(record(hub).get("lives").toNumber(), 3);
  game.step();
  EXPECT_EQ(subMenuPageOf(hub), 9);
  EXPECT_EQ(record(hub).get("lives").toNumber(), 2);

  auto level = zt::shownBox<shell::MenuBox_6copy4_80>(game, *hub.submenuu);
  ASSERT_TRUE(level);
  game.step();
  EXPECT_EQ(captionOf(*level->title1), rt::es::toUpperCase(hub.text(67)) + " 5/7");
  EXPECT_EQ(captionOf(*level->title5), "2");
  EXPECT_FALSE(level->title5->visible());
  EXPECT_FALSE(level->plaster1->visible());
  EXPECT_TRUE(level->title6->visible());
  game.step(26);
  EXPECT_TRUE(level->title5->visible());
  EXPECT_TRUE(level->plaster1->visible());
}

TEST(GameOver, ShowsFor150FramesThenTheHomePage) {
  zt::GameHarness game;
  auto& hub = startWithRecord(game, 1);
  enterFight(game, 6);
  endFight(game, 3);
  game.stepUntil([&] { return subMenuPageOf(hub) == 9; }, 200);
  tapButton(game, *zt::shownBox<shell::MenuBox_6copy4_80>(game, *hub.submenuu)->mc2);
  EXPECT_EQ(subMenuPageOf(hub), 12);
  EXPECT_EQ(record(hub).get("lvl").toNumber(), 1);
  auto over = zt::shownBox<shell::MenuBox_6copy7_90>(game, *hub.submenuu);
  ASSERT_TRUE(over);
  game.step(149);
  EXPECT_EQ(captionOf(*over->title1), rt::es::toUpperCase(hub.text(87)));
  EXPECT_EQ(zt::holderOf(*over->title1)->currentFrame(), 4);
  EXPECT_EQ(subMenuPageOf(hub), 12);
  game.step();
  EXPECT_EQ(subMenuPageOf(hub), 2);
}

// The difficulty box on a new game's record with the given finished difficulties and lives.
std::shared_ptr<shell::MenuBox_6copy8_91> openDifficulty(zt::GameHarness& game, double dif1,
                                                         double dif2, double lives) {
  auto& hub = zt::startNewGame(game);
  game.script([&] {
    record(hub).set("dif_1", dif1);
    record(hub).set("dif_2", dif2);
    record(hub).set("lives", lives);
    hub.submenuu->gotoAndStop(2);
    hub.submenuu->gotoAndStop(13);
  });
  auto box = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  game.step();
  return box;
}

TEST(Difficulty, HardOpensAfterNormalExtremeAfterHard) {
  struct Case {
    double dif1, dif2;
    bool hardOpen, extremeOpen;
  };
  for (const Case& c : {Case{1, 1, false, false}, Case{2, 1, true, false}, Case{2, 2, true, true},
                        Case{1, 2, false, true}}) {
    SCOPED_TRACE(std::to_string(c.dif1) + " " + std::to_string(c.dif2));
    zt::GameHarness game;
    auto box = openDifficulty(game, c.dif1, c.dif2, 5);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->mc1->currentFrame(), 2);
    EXPECT_EQ(box->mc2->currentFrame(), c.hardOpen ? 2 : 4);
    EXPECT_EQ(box->mc3->currentFrame(), c.extremeOpen ? 2 : 4);
    EXPECT_EQ(box->difbox2->alpha(), c.hardOpen ? 1 : 0.4);
    EXPECT_EQ(box->difbox3->alpha(), c.extremeOpen ? 1 : 0.4);
    EXPECT_EQ(captionOf(*box->mc2), rt::es::toUpperCase(game.hub().text(92)));
  }
}

TEST(Difficulty, LockedButtonsIgnoreTaps) {
  zt::GameHarness game;
  auto box = openDifficulty(game, 2, 1, 5);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  tapButton(game, *box->mc3);
  game.step();
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(subMenuPageOf(hub), 13);
  EXPECT_EQ(box->mc3->currentFrame(), 4);
  EXPECT_EQ(record(hub).get("dif").toNumber(), 1);
}

// Five lives on opening, also when the player goes back without choosing; more are kept. (A
// stored record without a number there is repaired where it is loaded: SpoiledRecordTest.)
TEST(Difficulty, LivesToppedUpOnOpening) {
  struct Case {
    double lives, after;
  };
  for (const Case& c : {Case{2, 5}, Case{0, 5}, Case{7, 7}}) {
    SCOPED_TRACE(c.lives);
    zt::GameHarness game;
    auto box = openDifficulty(game, 1, 1, c.lives);
    ASSERT_TRUE(box);
    auto& hub = game.hub();
    EXPECT_EQ(record(hub).get("lives").toNumber(), c.after);
    EXPECT_EQ(captionOf(*box->title1), rt::es::toUpperCase(hub.text(90)));
    EXPECT_EQ(iconOf(*box->mc0), 7);
    tapButton(game, *box->mc0);
    EXPECT_EQ(subMenuPageOf(hub), 2);
    EXPECT_EQ(record(hub).get("lives").toNumber(), c.after);
  }
}

// Choosing Hard: the record's difficulty, every sound stopped, effect 112 and the loading place
// in the same frame; 151 frames later the fight's scene.
TEST(Difficulty, ChoosingStartsTheFight) {
  zt::GameHarness game;
  auto box = openDifficulty(game, 2, 1, 5);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  ASSERT_FALSE(game.sounds().playing().empty());
  size_t startedBefore = game.sounds().records().size();
  tapButton(game, *box->mc2);
  EXPECT_EQ(record(hub).get("dif").toNumber(), 2);
  EXPECT_EQ(hub.gotoPlace, 3);
  EXPECT_EQ(hub.currentFrame(), 50);
  const auto& records = game.sounds().records();
  for (size_t i = 0; i < startedBefore; ++i)
    EXPECT_GE(records[i].stopTick, 0) << records[i].sound.id;
  EXPECT_EQ(zt::soundsNamed(game, "sfx_112"), 1);
  EXPECT_TRUE(game.stepUntil([&] { return hub.currentScene() == "Scene 2"; }, 152));
  EXPECT_EQ(hub.timelineFrame(), 51);
}

}  // namespace
