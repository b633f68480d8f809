#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/FightHub.h"
#include "fight/overlay/AchievementRule.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

namespace key = shell::key;
using fight::AchievementFacts;

// The banner's icon frame and caption as the announcement wrote them.
int bannerIcon(zt::GameHarness& game) {
  return zt::overlay(game).achivs->boxx->child<rt::MovieClip>("boxx")->currentFrame();
}
shell::LabelVars& bannerCaption(zt::GameHarness& game) {
  return zt::overlay(game).achivs->boxx2->child<shell::LabelClip>("title1")->vars();
}

// A running fight whose first 150 frames (no tests) have passed.
shell::MainTimeline& fightPastItsFirst150Frames(zt::GameHarness& game, double lvl) {
  auto& hub = zt::startFight(game, lvl);
  zt::holdFinger(game);
  game.step(150);
  return hub;
}

TEST(AchievementRule, EachConditionReadsItsValues) {
  struct Case {
    const char* what;
    int n;
    AchievementFacts facts;
    bool met;
  };
  auto facts = [](double lvl, double act, double wp = 0, double costume = 1, rt::Value broken = 0,
                  rt::Value dif = 1) {
    return AchievementFacts{lvl, act, wp, costume, broken, dif};
  };
  const std::vector<Case> cases = {
      {"level 1 won", 1, facts(1, 2), true},
      {"level 2 won", 1, facts(2, 2), false},
      {"level 1 in free fight", 1, facts(1, 1), false},
      {"the finger died", 2, facts(4, 3), true},
      {"the Red Pill", 3, facts(1, 1, 2), false},
      {"the Riot Shield", 3, facts(1, 1, 3), true},
      {"item 10", 3, facts(1, 1, 10), true},
      {"item 11", 3, facts(1, 1, 11), false},
      {"the basic costume", 4, facts(1, 1, 0, 1), false},
      {"costume 3", 4, facts(1, 1, 0, 3), true},
      {"199 parts", 5, facts(1, 1, 0, 1, 199), false},
      {"200 parts", 5, facts(1, 1, 0, 1, 200), true},
      {"200 parts stored as text", 5, facts(1, 1, 0, 1, "200"), true},
      {"30 parts, as the caption says", 5, facts(1, 1, 0, 1, 30), false},
      {"level 7 won on Normal", 6, facts(7, 2, 0, 1, 0, 1), true},
      {"level 7 won on Hard", 6, facts(7, 2, 0, 1, 0, 2), false},
      {"level 7 won on Hard", 7, facts(7, 2, 0, 1, 0, 2), true},
      {"level 7 won on Hard, stored as text", 7, facts(7, 2, 0, 1, 0, "2"), true},
      {"level 7 won on Extreme", 8, facts(7, 2, 0, 1, 0, 3), true},
      {"level 7 lost on Extreme", 8, facts(7, 3, 0, 1, 0, 3), false},
      {"no such achievement", 9, facts(1, 2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "achievement " << c.n << ", " << c.what);
    EXPECT_EQ(fight::achievementCondition(c.n, c.facts), c.met);
  }
}

// Level 1's enemy beaten (act 2 written as the enemy's defeat would): nothing in the first 150
// running frames, then achievement 1 once: banner, icon 1, text 21 in capitals at style 6, effect
// 118, the record's ac_1 and fromAchivDone; the sub menu saves the record.
TEST(Achievements, BeatingLevel1sEnemyAnnouncesAchievement1OnceAndStoresIt) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  zt::holdFinger(game);
  game.script([&] { hub.act = 2; });
  game.step(150);
  EXPECT_EQ(hub.achivTimer, 0);
  EXPECT_EQ(hub.record().number(key::ac_n(1)), 1);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 0);

  game.step();
  auto& banner = *zt::overlay(game).achivs;
  EXPECT_TRUE(banner.visible());
  EXPECT_EQ(banner.currentFrame(), 2);
  EXPECT_EQ(bannerIcon(game), 1);
  EXPECT_EQ(bannerCaption(game).txx, hub.text(21));
  EXPECT_EQ(bannerCaption(game).textSize, 6);
  EXPECT_EQ(bannerCaption(game).upperCase, 2);
  EXPECT_EQ(hub.record().number(key::ac_n(1)), 2);
  EXPECT_EQ(hub.fromAchivDone, 1);
  EXPECT_EQ(hub.achivGo, 0);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 1);

  game.step(400);  // the banner wrapped long ago
  EXPECT_EQ(banner.currentFrame(), 1);
  EXPECT_FALSE(banner.visible());
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 1);

  // The level's finisher leaves for the sub menu; through "Level completed", the level box and
  // the results the home page saves the record and opens the achievement box.
  game.script([&] {
    hub.fromWin = 2;
    hub.gotoSubMenu();
  });
  auto level = zt::levelBoxAfterWin(game);  // "Level completed", then the level box
  ASSERT_TRUE(level);
  zt::tapButton(game, *level->mc2);
  ASSERT_TRUE(game.stepUntil([&] { return zt::pageOf(hub) == 6; }, 600));
  EXPECT_EQ(zt::storedData(game.dataDir())["userVars"]["ac_1"], 2);
}

// Met together, the lower one is announced first and the other once the banner is idle again;
// fromAchivDone keeps the last.
TEST(Achievements, TwoAtOnceAreAnnouncedOneAfterTheOther) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 3);
  zt::holdFinger(game);
  game.script([&] {
    hub.costume = 3;
    hub.record().set(key::objectsBroken, 250);
  });
  game.step(151);
  EXPECT_EQ(hub.fromAchivDone, 4);
  EXPECT_EQ(bannerIcon(game), 4);
  // The banner's one pass (180 frames) wraps it to frame 1, where the next one starts it again
  // in the same frame.
  game.step(170);
  EXPECT_EQ(hub.fromAchivDone, 4);
  EXPECT_EQ(hub.record().number(key::ac_n(5)), 1);
  ASSERT_TRUE(game.stepUntil([&] { return hub.fromAchivDone == 5; }, 20));
  EXPECT_EQ(hub.fromAchivDone, 5);
  EXPECT_EQ(bannerIcon(game), 5);
  EXPECT_EQ(bannerCaption(game).txx, hub.text(25));
  EXPECT_EQ(hub.record().number(key::ac_n(4)), 2);
  EXPECT_EQ(hub.record().number(key::ac_n(5)), 2);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 2);
}

// The record's flags compare loosely: "1" is not yet earned, "2" earned. A flag the rule cannot
// use, or none (a record damaged or edited by hand), is not earned: it can be earned.
TEST(Achievements, OnlyAFlagOf2IsEarnedComparedLoosely) {
  struct Case {
    rt::Value flag;  // undefined: the record lacks it
    bool announced;
  };
  const std::vector<Case> cases = {{"1", true}, {1, true},   {"2", false},
                                   {2, false},  {"x", true}, {rt::Value(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag.toString());
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 2);
    game.script([&] {
      hub.costume = 2;
      if (c.flag.isUndefined()) {
        hub.record().object().remove(key::ac_n(4));
      } else {
        hub.record().set(key::ac_n(4), c.flag);
      }
    });
    zt::holdFinger(game);
    game.step(151);
    EXPECT_EQ(hub.fromAchivDone, c.announced ? 4 : 0);
    EXPECT_TRUE(hub.record().isSet(key::ac_n(4)));
  }
}

// The countdown and the tests wait while the fight is frozen.
TEST(Achievements, NothingCountsOrFiresWhileFrozen) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game);
  game.script([&] {
    hub.pausedd = 2;
    hub.costume = 5;
  });
  game.step(200);
  EXPECT_EQ(hub.achivTimer, 150);
  game.script([&] { hub.pausedd = 1; });
  game.step(150);
  EXPECT_EQ(hub.achivTimer, 0);
  game.script([&] { hub.pausedd = 2; });
  game.step(20);
  EXPECT_EQ(hub.fromAchivDone, 0);
  game.script([&] { hub.pausedd = 1; });
  game.step();
  EXPECT_EQ(hub.fromAchivDone, 4);
}

// An announcement whose caption cannot be written (no text for the language) changes nothing and
// plays nothing, frame after frame; once it can, it is announced once.
TEST(Achievements, AnAnnouncementThatCannotBeWrittenIsAllOrNothing) {
  zt::GameHarness game;
  auto& hub = fightPastItsFirst150Frames(game, 2);
  game.script([&] {
    hub.langue = 12;  // no such column: every lookup of the table fails
    hub.costume = 2;
  });
  game.step(30);
  EXPECT_EQ(hub.achivGo, 4);  // kept for the next running frame
  EXPECT_EQ(hub.record().number(key::ac_n(4)), 1);
  EXPECT_EQ(hub.fromAchivDone, 0);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 0);

  game.script([&] { hub.langue = 1; });
  game.step(30);
  EXPECT_EQ(hub.record().number(key::ac_n(4)), 2);
  EXPECT_EQ(hub.fromAchivDone, 4);
  EXPECT_EQ(bannerCaption(game).txx, hub.text(24));
  EXPECT_EQ(zt::soundsNamed(game, "sfx_118"), 1);
}

}  // namespace
