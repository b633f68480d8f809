/*
 * Drives the hub, a MainTimeline, through a GameHarness and checks what each place switch leaves
 * behind. Each goto call must leave exactly one ENTER_FRAME place handler, one sound holder at
 * child index 0, a stopped timeline on the place's frame and the mousePressed listener. Further
 * tests cover the touch counter, the loading countdown into the fight's scene, the sub menu page
 * chosen from the flow flags, the ad decision by promotion period, and the daily gift with its
 * save. A full run from start-up then reloads the record in a second harness. Hub fields are set
 * before a script call so that the goto call inside it sees them, and results are read after a set
 * number of steps.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Number.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/time/Clock.h"
#include "shell/LoadingCubes_2_130.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/game/GameHarness.h"

namespace {

using Kind = rt::DeviceRequest::Kind;
using shell::MainTimeline;

// The place handlers registered on the hub now.
std::vector<std::string> placeHandlers(MainTimeline& hub) {
  // The handlers are checked in a fixed order, so the result compares directly with a one-element
  // vector naming the only expected handler.
  std::vector<std::string> found;
  const std::string& type = rt::Event::ENTER_FRAME;
  if (hub.hasListener(type, &hub, &MainTimeline::mainMenu)) found.push_back("mainMenu");
  if (hub.hasListener(type, &hub, &MainTimeline::subMenu)) found.push_back("subMenu");
  if (hub.hasListener(type, &hub, &MainTimeline::loadingGameplay))
    found.push_back("loadingGameplay");
  if (hub.hasListener(type, &hub, &MainTimeline::gameplay)) found.push_back("gameplay");
  return found;
}

// Counts the hub's children that are muzsfx instances; a switch that added a holder without
// removing the old one would give 2.
int soundHolders(const MainTimeline& hub) {
  int n = 0;
  for (const auto& child : hub.children())
    n += std::dynamic_pointer_cast<shell::muzsfx>(child) != nullptr;
  return n;
}

TEST(Places, EachPlaceHasExactlyOneHandlerAndOneSoundHolder) {
  zt::GameHarness game;
  auto& hub = game.start();
  game.script([&] { hub.gotoClear(); });  // gotoPlace unset: removes nothing
  // gotoClear leaves the hub on frame 1; stepToFrame then plays to frame 20 within 400 steps,
  // where the main menu handler is already registered.
  EXPECT_EQ(hub.currentFrame(), 1);
  ASSERT_TRUE(game.stepToFrame(20, 400));

  // Each step names its goto call, the gotoPlace value it must set, the frame the hub must rest
  // on, and the one handler it must leave.
  struct Step {
    const char* name;
    std::function<void()> go;
    double place;
    int frame;
    const char* handler;
  };
  std::vector<Step> steps = {
      {"sub menu", [&] { hub.gotoSubMenu(); }, 2, 40, "subMenu"},
      {"loading", [&] { hub.gotoLoadingGameplay(); }, 3, 50, "loadingGameplay"},
      {"fight", [&] { hub.gotoGameplay(); }, 4, 1, "gameplay"},
      {"main menu", [&] { hub.gotoMainMenu(); }, 1, 20, "mainMenu"},
  };
  // The starting state already has the same shape that every step must keep.
  EXPECT_EQ(placeHandlers(hub), std::vector<std::string>{"mainMenu"});
  EXPECT_EQ(soundHolders(hub), 1);
  EXPECT_EQ(hub.getChildIndex(hub.muzsfx.get()), 0);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    // Kept so the later check can show that each switch installs a new holder rather than keeping
    // the old one.
    auto previousHolder = hub.muzsfx;
    game.script(s.go);
    // Three frames let the switch settle; the hub must then be stopped, so further frames would
    // not move it off the place frame.
    game.step(3);
    EXPECT_EQ(hub.gotoPlace, s.place);
    EXPECT_EQ(hub.currentFrame(), s.frame);
    EXPECT_FALSE(hub.isPlaying());
    EXPECT_EQ(placeHandlers(hub), std::vector<std::string>{s.handler});
    EXPECT_EQ(soundHolders(hub), 1);
    EXPECT_NE(hub.muzsfx, previousHolder);
    EXPECT_EQ(hub.getChildIndex(hub.muzsfx.get()), 0);
    // mousePressed must stay registered through every switch, including the return to the main
    // menu.
    EXPECT_TRUE(hub.hasListener(rt::MouseEvent::MOUSE_DOWN, &hub, &MainTimeline::mousePressed));
  }
}

TEST(Places, TouchesSetPressed) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  // pressed is 1 with nothing held and 2 while a touch is down; the release brings it back to 1 on
  // the next frame.
  EXPECT_EQ(hub.pressed, 1);
  game.pressAt(780, 470);
  game.step();
  EXPECT_EQ(hub.pressed, 2);
  game.releaseAt(780, 470);
  game.step();
  EXPECT_EQ(hub.pressed, 1);
}

TEST(Places, LoadingCountsItsFramesThenStartsTheFight) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.script([&] { hub.gotoLoadingGameplay(); });
  // The countdown is set to 150 by the goto call itself, before any frame runs.
  EXPECT_EQ(hub.loadingGameplay_timer, 150);
  ASSERT_TRUE(hub.loadcubes1);
  std::vector<int> cubeFrames;
  for (const auto& cube : hub.loadcubes1->mc) cubeFrames.push_back(cube->currentFrame());
  // The five loading cubes start on frames spaced five apart, from 45 to 65.
  EXPECT_EQ(cubeFrames, (std::vector<int>{45, 50, 55, 60, 65}));

  // After 150 frames the timer is 0 while the hub still rests on frame 50; the switch to the
  // fight's scene happens on the next frame.
  game.step(150);
  EXPECT_EQ(hub.currentFrame(), 50);
  EXPECT_EQ(hub.loadingGameplay_timer, 0);
  game.step();
  EXPECT_EQ(hub.currentScene(), "Scene 2");
  EXPECT_EQ(hub.currentFrame(), 1);
  EXPECT_EQ(hub.gotoPlace, 4);
  EXPECT_EQ(placeHandlers(hub), std::vector<std::string>{"gameplay"});
  EXPECT_EQ(soundHolders(hub), 1);
}

TEST(Places, LoadingWithAnUnsetTimerGoesAtOnce) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.script([&] { hub.gotoLoadingGameplay(); });
  // NaN is written after the goto has set the countdown, so the very next frame already opens the
  // fight's scene.
  hub.loadingGameplay_timer = rt::NaN;
  game.step();
  EXPECT_EQ(hub.currentScene(), "Scene 2");
}

// Which page the sub menu opens on, by the flow flags the fight and the boxes left. A result
// is routed once: only a win on the way to the level box keeps fromWin 2.
TEST(Places, SubMenuPagesByTheOutcomeOfTheLastFight) {
  // The three flags are inputs; the page, music track, fromLoose, the timerMuzWin stored in
  // allVars and fromWin after the call are the expected results.
  struct Case {
    const char* name;
    double fromWin, lvl, fromNewGame;
    int page;
    double music, fromLoose, timerMuzWin, fromWinAfter;
  };
  // Worked contrast: with fromWin 2, levels 3 and 6 open page 8, keep fromWin 2 and set the 245
  // timer, while level 7 and level 8 open page 10 and reset fromWin to 1.
  const std::vector<Case> cases = {
      {"nothing pending", 1, 3, 1, 2, 8, 1, 0, 1},     {"won level 3", 2, 3, 1, 8, 7, 1, 245, 2},
      {"won level 6", 2, 6, 1, 8, 7, 1, 245, 2},       {"won level 7", 2, 7, 1, 10, 7, 1, 245, 1},
      {"closing sequence", 2, 8, 1, 10, 7, 1, 245, 1}, {"lost", 3, 3, 1, 7, 11, 2, 0, 1},
      {"new game", 1, 1, 2, 13, 8, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto& hub = game.startAtMainMenu();
    hub.fromWin = c.fromWin;
    hub.lvl = c.lvl;
    hub.fromNewGame = c.fromNewGame;
    // Set away from 1 so that the goto's reset of both to 1 is visible.
    hub.emotion = 5;
    hub.enemyWeapon = 3;
    game.script([&] { hub.gotoSubMenu(); });
    // Read straight after the script call, before any frame, so these values come from gotoSubMenu
    // itself.
    EXPECT_EQ(hub.music, c.music);
    EXPECT_EQ(hub.fromLoose, c.fromLoose);
    EXPECT_EQ(hub.allVars->get("timerMuzWin").asNumber(), c.timerMuzWin);
    EXPECT_EQ(hub.fromNewGame, 1);
    EXPECT_EQ(hub.fromWin, c.fromWinAfter);
    EXPECT_EQ(hub.emotion, 1);
    EXPECT_EQ(hub.enemyWeapon, 1);
    // The page is read two frames later, once submenuu exists and has gone to its page.
    game.step(2);
    EXPECT_EQ(hub.submenuu->currentFrame(), c.page);
  }
}

// The advertisement decision: the house promotion every N-th time, else an interstitial.
TEST(Places, AdvertisementDecisionByThePromotionPeriod) {
  struct Case {
    const char* name;
    rt::Value period;       // undefined: no period loaded
    std::string decisions;  // p promotion, i interstitial
  };
  // Period 3 gives two interstitials and then a promotion, repeating; periods 1 and 0 and an empty
  // text promote every time; a non-number text or no period never promotes.
  const std::vector<Case> cases = {
      {"period 3", "3", "iipiip"},     {"period 1", "1", "pppp"},
      {"period 0", "0", "pppp"},       {"empty period", "", "pppp"},
      {"not a number", "abc", "iiii"}, {"no period", rt::Value(), "iiii"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto& hub = game.startAtMainMenu();
    game.script([&] { hub.gotoSubMenu(); });
    game.step(2);
    // The period goes under both keys; an undefined period writes neither, so the ad vars keep
    // whatever they held.
    if (!c.period.isUndefined()) {
      hub.ourAdVars->set("appPromotionRatio_st", c.period);
      hub.ourAdVars->set("appPromotionRatio", c.period);
    }
    std::string seen;
    for (std::size_t i = 0; i < c.decisions.size(); ++i) {
      // Each round resets the promotion box and mobileAdType and raises checkUp to 2, so exactly
      // one decision is made on the next frame.
      hub.appPromotion_Box->gotoAndStop(1);
      hub.mobileAdType = 2;
      game.advertising().clear();
      hub.ourAdVars->set("checkUp", 2);
      game.step();
      // The decision consumes the request by setting checkUp back to 1.
      EXPECT_EQ(hub.ourAdVars->get("checkUp").asNumber(), 1);
      // Frame 2 of the promotion box marks a promotion; otherwise exactly one interstitial load is
      // requested and mobileAdType becomes 1.
      bool promoted = hub.appPromotion_Box->currentFrame() == 2;
      auto requests = game.advertising().requests(Kind::loadInterstitial);
      EXPECT_EQ(requests.size(), promoted ? 0u : 1u);
      if (!promoted) {
        EXPECT_EQ(hub.mobileAdType, 1);
      }
      seen += promoted ? 'p' : 'i';
      game.advertising().clear();
      game.step(3);  // no decision without checkUp
      EXPECT_TRUE(game.advertising().requests(Kind::loadInterstitial).empty());
    }
    EXPECT_EQ(seen, c.decisions);
    // After a promoting round, appPromotionRatio must still strictly equal the period as it was
    // given.
    if (c.decisions.back() == 'p') {
      EXPECT_TRUE(hub.ourAdVars->get("appPromotionRatio").strictEquals(c.period));
    }
  }
}

// The record's daily gift date as last written to the shared object's file.
nlohmann::json savedGiftDate(MainTimeline& hub) {
  // Waits up to 20 seconds for pending writes so the file holds the last flush; a missing key
  // reads as JSON null.
  rt::settleSaves(std::chrono::seconds(20));
  std::ifstream in(hub.user->file());
  auto file = nlohmann::json::parse(in);
  return file["data"]["userVars"].value("dailyGiftDate", nlohmann::json());
}

// The home page saves, then gives the daily gift when the day of the month differs from the
// last gift's (the first gift only after a lost fight), else shows an earned achievement.
TEST(Places, HomePageSavesAndGivesTheDailyGift) {
  struct Case {
    const char* name;
    rt::Value lastGift;  // undefined: no such key
    double fromLoose, fromAchivDone;
    int today;  // day of March 2020
    int page;
    std::string giftAfter;
  };
  // An empty date gives no gift unless fromLoose is 2, and a due gift takes page 15 ahead of a
  // pending achievement's page 6.
  const std::vector<Case> cases = {
      {"same day", "5", 1, 0, 5, 2, "5"},
      {"next day", "5", 1, 0, 6, 15, "6"},
      {"never given", "", 1, 0, 6, 2, ""},
      {"never given, after a loss", "", 2, 0, 6, 15, "6"},
      {"no key", rt::Value(), 1, 0, 6, 15, "6"},
      {"achievement", "6", 1, 3, 6, 6, "6"},
      {"gift before achievement", "5", 1, 3, 6, 15, "6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto& clock = game.runtime().clock();
    // The virtual wall clock is set before start-up, so the hub reads the chosen day.
    clock.setVirtualWallClock(clock.wallMsOfLocal(2020, 2, c.today, 10));
    auto& hub = game.startAtMainMenu();
    if (c.lastGift.isUndefined())
      hub.userVars->remove("dailyGiftDate");
    else
      hub.userVars->set("dailyGiftDate", c.lastGift);
    hub.fromLoose = c.fromLoose;
    hub.fromAchivDone = c.fromAchivDone;
    game.script([&] { hub.gotoSubMenu(); });
    game.step(2);
    EXPECT_EQ(hub.submenuu->currentFrame(), c.page);
    EXPECT_EQ(hub.submenuu->date, std::to_string(c.today));
    EXPECT_EQ(hub.userVars->get("dailyGiftDate").toString(), c.giftAfter);
    // fromLoose goes back to 1 only when a first gift is given after an empty date; in every other
    // case it keeps the value set above.
    EXPECT_EQ(hub.fromLoose, c.page == 15 && c.lastGift.looseEquals("") ? 1 : c.fromLoose);
    // Saved before the gift's date was written: the file has the previous value.
    auto saved = savedGiftDate(hub);
    // A stored text date must reach the file unchanged; with the key removed, the file has none
    // and reads as null.
    if (c.lastGift.isString())
      EXPECT_EQ(saved, c.lastGift.asString());
    else
      EXPECT_TRUE(saved.is_null());
    // The store's userVars must be the hub's record object itself, so later changes reach the
    // store without a new save.
    EXPECT_EQ(hub.user->data()->get("userVars").asObject(), hub.userVars);
  }
}

// Headless with scripted steps: start-up, main menu, sub menu (saving), loading, the fight's
// scene; the saved record is on disk for the next run.
TEST(Places, FromStartUpToTheFightSceneWithTheRecordOnDisk) {
  // One directory serves both harnesses below and is removed at the end.
  auto dir = zt::makeTempDir();
  {
    zt::GameOptions options;
    options.dataDir = dir;
    zt::GameHarness game(options);
    auto& hub = game.start();
    ASSERT_TRUE(game.stepToFrame(19));
    game.step(60);
    // Nineteen frames and then 60 more bring up the logo; tapping it leads to the main menu,
    // gotoPlace 1.
    game.tapOn(*hub.getChildByName("logo"));
    game.step();
    ASSERT_EQ(hub.gotoPlace, 1);
    game.step(10);
    // fromNewGame 2 makes the sub menu open on page 13, and saveGo first ties the record to the
    // store.
    game.script([&] {
      hub.fromNewGame = 2;
      hub.saveGo();
      hub.gotoSubMenu();
    });
    game.step(2);
    EXPECT_EQ(hub.submenuu->currentFrame(), 13);
    // Set before the sub menu goes to page 2, the home page, whose save writes coins to the file
    // that the second run reads.
    hub.userVars->set("coins", 77);
    game.script([&] { hub.submenuu->gotoAndStop(2); });
    EXPECT_EQ(hub.gotoPlace, 2);
    game.script([&] { hub.gotoLoadingGameplay(); });
    // Loading is given up to 200 steps to reach the fight's scene.
    ASSERT_TRUE(game.stepUntil([&] { return hub.currentScene() == "Scene 2"; }, 200));
    EXPECT_EQ(hub.currentFrame(), 1);
  }
  {
    zt::GameOptions options;
    options.dataDir = dir;
    zt::GameHarness game(options);
    // A new harness on the same directory must find the coins written by the first run.
    auto& hub = game.startAtMainMenu();
    auto stored = hub.user->data()->get("userVars");
    ASSERT_TRUE(stored.isObject());
    EXPECT_EQ(stored.asObject()->get("coins").asNumber(), 77);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
