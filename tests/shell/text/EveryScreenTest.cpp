#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fight/StatusOverlay_Mc.h"
#include "levels/sol_8.h"
#include "runtime/display/TextField.h"
#include "runtime/timeline/MovieClip.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/LabelClip.h"
#include "shop/MenuBox_6_35.h"
#include "shop/RouletteMc_1_96.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/screens/RestTour.h"
#include "tests/support/screens/Tour.h"
#include "tests/support/screens/Words.h"

// The every-screen tour: walks through every place and box of the game in each language, each
// screen read by the tour's measures (tests/support/screens/), and each measure run on screens
// made to break it.

namespace {

namespace key = shell::key;
using zt::screens::hasLetters;
using zt::screens::kLanguages;
using zt::screens::kStudio;
using zt::screens::RestTour;
using zt::screens::Tour;
using zt::screens::upper;
using zt::screens::withoutAllowed;

void setLanguage(zt::GameHarness& game, int langue) {
  game.script([&] { game.hub().setLangue(langue); });
}

// The sub menu's page `page`, entered afresh, after `frames` frames.
void subMenuPage(zt::GameHarness& game, int page, int frames = 40) {
  game.script([&] { game.hub().submenuu->gotoAndStop(1); });
  game.step();
  game.script([&] { game.hub().submenuu->gotoAndStop(page); });
  game.step(frames);
}

void tourMenus(zt::GameHarness& game, Tour& tour, int langue) {
  auto& hub = game.start();
  game.stepToFrame(19);
  tour.learnTable(hub);
  game.step(80);
  tour.look(game, "logo");

  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 1; }, 400));
  setLanguage(game, langue);
  for (int page = 2; page <= 6; ++page) {
    game.script([&] { hub.menuu->gotoAndStop(page); });
    game.step(3);
    tour.look(game, "main-menu-" + std::to_string(page));
  }

  // A new game: the sub menu on the difficulty page, Normal finished so Hard is open.
  game.script([&] {
    hub.fromNewGame = 2;
    hub.saveGo();
    hub.gotoSubMenu();
  });
  game.step(3);
  tour.look(game, "difficulty");
  game.script([&] {
    hub.record().set(key::dif_n(1), 2);
    hub.record().set(key::dailyGiftDate, hub.date);
    hub.record().set(key::lvl, 3);
    hub.record().set(key::coins, 123456);
  });
  subMenuPage(game, 13);
  tour.look(game, "difficulty-hard-open");

  // The home page with each costume on show (2: the social unlock panel), the social prompt.
  subMenuPage(game, 2, 40);
  tour.look(game, "home");
  auto home = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  ASSERT_TRUE(home);
  for (int costume = 2; costume <= 7; ++costume) {
    zt::tapButton(game, *home->mc12);
    game.step(20);
    tour.look(game, "home-costume-" + std::to_string(costume));
  }

  const std::vector<int> pages = {3, 4, 5, 7, 8, 12, 14, 15, 16, 19, 20, 21};
  for (int page : pages) {
    subMenuPage(game, page);
    tour.look(game, "sub-menu-" + std::to_string(page));
  }
  // The daily gift's prize for each sector the wheel can stop on.
  for (int sector = 0; sector < 8; ++sector) {
    subMenuPage(game, 15);
    auto wheel = zt::shownBox<shop::RouletteMc_1_96>(game, *hub.submenuu);
    ASSERT_TRUE(wheel);
    zt::tapButton(game, *wheel->mc1);
    game.script([&] {
      wheel->wheel->child<rt::MovieClip>("boxx")->setRotation(sector * 45 - 157.5);
      wheel->allVars->stade = 4;
    });
    game.step(30);
    tour.look(game, "gift-" + std::to_string(sector + 1));
  }
  for (double won : {2.0, 3.0}) {
    game.script([&] {
      hub.fromWin = won;
      hub.lvl = 3;
    });
    subMenuPage(game, 9);
    tour.look(game, won == 2 ? "level-box-won" : "level-box-lost");
  }
  for (int achievement = 1; achievement <= 8; ++achievement) {
    game.script([&] { hub.fromAchivDone = achievement; });
    subMenuPage(game, 6);
    tour.look(game, "achievement-" + std::to_string(achievement));
  }
  for (int product = 1; product <= 6; ++product) {
    game.script([&] { hub.product = product; });
    subMenuPage(game, 17);
    tour.look(game, "item-shop-" + std::to_string(product));
  }
  subMenuPage(game, 18, 20);
  tour.look(game, "purchase");
  game.script([&] { hub.lvl = 3; });
  subMenuPage(game, 10, 60);
  tour.look(game, "results");
  subMenuPage(game, 11);
  tour.look(game, "end-page");

  game.script([&] { hub.gotoLoadingGameplay(); });
  game.step(30);
  tour.look(game, "loading");
}

void tourFight(zt::GameHarness& game, Tour& tour, int langue, int lvl) {
  auto& hub = zt::startFight(game, lvl);
  tour.learnTable(hub);
  setLanguage(game, langue);
  zt::holdFinger(game, 600, 150);
  game.step(120);
  std::string level = "level-" + std::to_string(lvl);
  tour.look(game, level);
  if (lvl != 2) return;

  // The free fight with its status bar.
  zt::handOver(game);
  game.step(40);
  tour.look(game, "fight");

  // The panel's pages, the hints and the achievement banner, once.
  auto& overlay = zt::overlay(game);
  zt::liftFinger(game);
  game.stepUntil([&] { return hub.pausedd == 2; }, 200);
  game.step(3);
  tour.look(game, "pause");
  for (int page : {3, 4, 5, 11}) {
    game.script([&] { overlay.panell->gotoAndStop(page); });
    game.step(3);
    tour.look(game, "pause-" + std::to_string(page));
  }
  // The pause box again, the finger having left low on the left: its message above the marker.
  game.script([&] {
    hub.lastPosiX = 100;
    hub.lastPosiY = 400;
    overlay.panell->gotoAndStop(2);
  });
  game.step(3);
  tour.look(game, "pause-low-left");
  // The notice of each item the list offers (the Plaster is not offered).
  for (int item = 2; item <= 6; ++item) {
    game.script([&] {
      overlay.panell->gotoAndStop(11);
      hub.wpNew = item;
      overlay.panell->gotoAndStop(12);
    });
    game.step(3);
    tour.look(game, "item-notice-" + std::to_string(item));
  }
  game.script([&] { hub.wpNew = rt::NaN; });
  game.script([&] { overlay.panell->gotoAndStop(1); });
  for (int hint = 1; hint <= 5; ++hint) {
    game.script([&] {
      hub.tutoTimer2 = 100;  // hint 2 closes by itself once this runs out
      hub.pausedd = 2;       // a hint freezes the fight
      overlay.tuto->gotoAndStop(10 + hint);
    });
    game.step(3);
    tour.look(game, "hint-" + std::to_string(hint));
  }
  game.script([&] { overlay.tuto->gotoAndStop(1); });

  // The achievement banner over the running fight, and "Lose a life" over the dead page.
  game.script([&] { overlay.panell->gotoAndStop(2); });
  game.step();
  ASSERT_TRUE(zt::resumeFromPause(game));
  auto caption = overlay.achivs->boxx2->child<shell::LabelClip>("title1");
  for (int achievement = 1; achievement <= 8; ++achievement) {
    game.script([&] {
      caption->vars().txx = hub.text(20 + achievement);
      caption->vars().textSize = 6;
      caption->vars().upperCase = 2;
      overlay.achivs->gotoAndPlay(2);
      if (achievement == 2) overlay.panell->gotoAndStop(50);
    });
    game.step(20);
    tour.look(game, "achievement-banner-" + std::to_string(achievement));
    game.script([&] { overlay.panell->gotoAndStop(1); });
  }
}

void tourClosing(zt::GameHarness& game, Tour& tour, int langue) {
  auto& hub = zt::startFight(game, 8);
  tour.learnTable(hub);
  setLanguage(game, langue);
  auto level = std::dynamic_pointer_cast<levels::sol_8>(zt::world(game).getChildByName("sol_8"));
  ASSERT_TRUE(level);
  for (int page = 1; page <= 5; ++page) {
    game.script([&] { level->allVars->stade = page; });
    game.step(5);
    tour.look(game, "closing-" + std::to_string(page));
  }
}

class EveryScreen : public testing::TestWithParam<int> {};

// Every place and box in the language: the words are the table's, each inside its box, large
// enough to read at a glance.
TEST_P(EveryScreen, ShowsOnlyTableTextsInsideTheirBoxes) {
  int langue = GetParam();
  Tour tour(langue);
  {
    zt::GameHarness game;
    tourMenus(game, tour, langue);
  }
  for (int lvl = 1; lvl <= 7; ++lvl) {
    zt::GameHarness game;
    tourFight(game, tour, langue, lvl);
  }
  {
    zt::GameHarness game;
    tourClosing(game, tour, langue);
  }
  EXPECT_GT(tour.instructionsSeen(), 0);
  for (const auto& fault : tour.faults()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen, testing::Range(1, 12),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(kLanguages[info.param - 1]);
                         });

// Every screen at rest draws the same from frame to frame: no state clip plays through its
// frames, no light blinks at the frame rate.
TEST(EveryScreenAtRest, DrawsTheSameFromFrameToFrame) {
  RestTour tour;
  {
    zt::GameHarness game;
    tourMenus(game, tour, 1);
  }
  for (int lvl = 1; lvl <= 7; ++lvl) {
    zt::GameHarness game;
    tourFight(game, tour, 1, lvl);
  }
  {
    zt::GameHarness game;
    tourClosing(game, tour, 1);
  }
  for (const auto& fault : tour.faults()) ADD_FAILURE() << fault;
}

// ---- Each measure fails on a screen made to break it ----

// What the tour finds on the one screen of a small movie.
std::vector<std::string> faultsOn(const std::string& movie, const std::string& screen) {
  zt::Harness h(movie);
  h.start();
  Tour tour(1);
  tour.lookAt(*h.stage(), screen);
  return tour.faults();
}

// The faults are the expected ones, in order: each holds every text given for it.
void expectFaults(const std::vector<std::string>& faults,
                  const std::vector<std::vector<std::string>>& expected) {
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  ASSERT_EQ(faults.size(), expected.size()) << all;
  for (std::size_t i = 0; i < faults.size(); ++i)
    for (const std::string& part : expected[i])
      EXPECT_NE(faults[i].find(part), std::string::npos) << faults[i] << "\nlacks: " << part;
}

// A light that holds each of its two pictures for longer than a few frames is not at rest.
TEST(EveryScreenMeasures, ALoopHoldingEachPictureIsNotAtRest) {
  zt::Harness h(R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "children": [{"name": "light", "symbol": "Light", "x": 100, "y": 100}]},
      {"name": "Light", "frames": 80, "shapes": [
        {"rect": [0, 0, 40, 40], "color": "#f0f0f0", "first": 1, "last": 40},
        {"rect": [0, 0, 40, 40], "color": "#d04040", "first": 41, "last": 80}]}
    ]
  })");
  h.start();
  RestTour tour;
  tour.watch(
      *h.stage(), [&] { h.step(); }, [] { return std::vector<int>{}; }, "light");
  ASSERT_EQ(tour.faults().size(), 1u);
  EXPECT_NE(tour.faults()[0].find("light: at rest, 1600 pixels at 100.0..140.0 x 100.0..140.0"),
            std::string::npos)
      << tour.faults()[0];
}

// A box at 90 % over a picture and a panel at 50 % holding pictures only let it show through;
// an opaque box holding a see-through picture does not.
TEST(EveryScreenMeasures, APlateThatLetsThroughWhatLiesBehindIt) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"ellipse": [0, 0, 800, 480], "color": "#f0c020"}],
       "children": [
         {"name": "box", "symbol": "Box", "x": 40, "y": 40},
         {"name": "panel", "symbol": "Panel", "x": 400, "y": 40},
         {"name": "solid", "symbol": "Solid", "x": 40, "y": 300}]},
      {"name": "Box", "shapes": [{"rect": [0, 0, 300, 200], "color": "#1b2433", "alpha": 0.9}],
       "children": [{"name": "label", "symbol": "Label", "x": 150, "y": 100}]},
      {"name": "Label", "texts": [{"name": "txx1", "box": [-60, -20, 120, 40], "size": 18,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "123"}]},
      {"name": "Panel", "shapes": [
        {"rect": [0, 0, 300, 200], "color": "#101828", "alpha": 0.5, "radius": 14},
        {"ellipse": [100, 50, 100, 100], "color": "#5b7bb0"}]},
      {"name": "Solid", "shapes": [
        {"rect": [0, 0, 300, 150], "color": "#1b2433"},
        {"ellipse": [100, 25, 100, 100], "color": "#f2c531", "alpha": 0.35}]}
    ]
  })";
  expectFaults(faultsOn(movie, "plates"),
               {{"plates: ..box (Box) lets what lies behind it show through", "up to 9 %"},
                {"plates: ..panel (Panel) lets what lies behind it show through", "up to 49 %"}});
}

// Two copies of a button side by side, one at a smaller scale, and a copy of the button
// under another name with a smaller caption: the smaller captions are reported.
TEST(EveryScreenMeasures, ACaptionSmallerThanItsRow) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "children": [
        {"name": "scaled", "symbol": "Box", "x": 400, "y": 120},
        {"name": "renamed", "symbol": "OtherBox", "x": 400, "y": 340}]},
      {"name": "Box", "shapes": [{"rect": [-380, -90, 760, 180], "color": "#1b2433"}],
       "children": [
         {"name": "mc1", "symbol": "Button", "x": -200},
         {"name": "mc2", "symbol": "Button", "x": 200, "scaleX": 0.8, "scaleY": 0.8}]},
      {"name": "OtherBox", "shapes": [{"rect": [-380, -90, 760, 180], "color": "#1b2433"}],
       "children": [
         {"name": "mc1", "symbol": "Button", "x": -200},
         {"name": "mc2", "symbol": "ButtonCopy", "x": 200}]},
      {"name": "Button", "class": "Bt", "shapes": [{"rect": [-110, -28, 220, 56], "color": "#24324a"}],
       "children": [{"name": "boxx1", "symbol": "Holder"}]},
      {"name": "ButtonCopy", "class": "Bt", "shapes": [{"rect": [-110, -28, 220, 56], "color": "#24324a"}],
       "children": [{"name": "boxx1", "symbol": "HolderCopy"}]},
      {"name": "Holder", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "123"}]},
      {"name": "HolderCopy", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 16,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "456"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "row"),
               {{"row: \"123\" is drawn at 16.0"}, {"row: \"456\" is drawn at 16.0"}});
}

// A caption pushed 6 pixels past the top of its tile, whose shade is close to the box's (the
// results' tiles): it crosses the tile's edge. The caption of the other tile, with room around
// it, does not.
TEST(EveryScreenMeasures, ACaptionPastTheEdgeOfATileOfACloseShade) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "children": [{"name": "box", "symbol": "Box", "x": 400, "y": 240}]},
      {"name": "Box", "shapes": [
        {"rect": [-300, -200, 600, 400], "color": "#1b2433", "radius": 8},
        {"rect": [-280, -125, 270, 165], "color": "#24324a", "radius": 10},
        {"rect": [10, -125, 270, 165], "color": "#24324a", "radius": 10}],
       "children": [
         {"name": "past", "symbol": "Label", "x": -145, "y": -124},
         {"name": "inside", "symbol": "Label", "x": 145, "y": -92}]},
      {"name": "Label", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "123"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "tile"),
               {{"tile: \"123\" crosses what is drawn around it", "x 105.0..115.0"}});
}

// Type too small to read at a glance: drawn at 14 pixels; a field that may shrink its text to
// 12; a caption squashed to 0.77 of its height (and 1.3 wide), whose 20-pixel type is drawn 15.4
// pixels high. The same caption at its own shape reads.
TEST(EveryScreenMeasures, ACaptionTooSmallToRead) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"rect": [0, 0, 800, 480], "color": "#1b2433"}],
       "children": [
         {"name": "small", "symbol": "Small", "x": 200, "y": 100},
         {"name": "shrinking", "symbol": "Shrinking", "x": 600, "y": 100},
         {"name": "squashed", "symbol": "Plain", "x": 200, "y": 300, "scaleX": 1.3,
          "scaleY": 0.77},
         {"name": "plain", "symbol": "Plain", "x": 600, "y": 300}]},
      {"name": "Small", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 14,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "111"}]},
      {"name": "Shrinking", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "minSize": 12, "align": "center", "valign": "middle", "color": "#f4f1e8",
        "text": "222"}]},
      {"name": "Plain", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "333"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "small"),
               {{"small: \"111\" is drawn at 14.0 pixels, below 16"},
                {"small: \"222\" may be shrunk to 12.0 pixels to fit, below 16"},
                {"small: \"333\" is drawn at 15.4 pixels, below 16"}});
}

// A text with something to draw whose field's size is 0 or below draws no ink and fails, named
// with its size (such fields are made by code: the movie loader refuses them); a text of blanks
// draws none and passes.
TEST(EveryScreenMeasures, ATextThatDrawsNoInk) {
  zt::Harness h(R"({"main": "Main", "symbols": [
    {"name": "Main", "shapes": [{"rect": [0, 0, 800, 480], "color": "#1b2433"}]}]})");
  h.start();
  int y = 100;
  for (auto [size, text] : {std::pair{0.0, "5"}, {-20.0, "6"}, {20.0, " \u3000 "}}) {
    rt::TextDesc desc;
    desc.x = -100, desc.y = -20, desc.width = 200, desc.height = 40;
    desc.size = size, desc.color = 0xf4f1e8, desc.text = text;
    auto field = std::make_shared<rt::TextField>(desc);
    field->setX(400);
    field->setY(y += 100);
    h.stage()->addChild(field);
  }
  Tour tour(1);
  tour.lookAt(*h.stage(), "blank");
  expectFaults(tour.faults(), {{"blank: \"5\" draws no ink: its field's size is 0"},
                               {"blank: \"6\" draws no ink: its field's size is -20"}});
}

// A panel at 50 % with a badge on its corner, sticking out past its edge: it lets what lies
// behind it show through like any other panel.
TEST(EveryScreenMeasures, ASeeThroughPanelWithABadgeOnItsCorner) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"ellipse": [0, 0, 800, 480], "color": "#f0c020"}],
       "children": [{"name": "panel", "symbol": "Panel", "x": 250, "y": 140}]},
      {"name": "Panel", "shapes": [
        {"rect": [0, 0, 300, 200], "color": "#101828", "alpha": 0.5},
        {"ellipse": [100, 50, 100, 100], "color": "#5b7bb0"},
        {"ellipse": [275, -35, 60, 60], "color": "#d04040"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "badge"),
               {{"badge: ..panel (Panel) lets what lies behind it show through"}});
}

// The game started on its main menu, the tour knowing its table.
void toMainMenu(zt::GameHarness& game, Tour& tour) {
  auto& hub = game.start();
  game.stepToFrame(19);
  tour.learnTable(hub);
  ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 1; }, 400));
}

// A new game's difficulty page.
void toDifficulty(zt::GameHarness& game) {
  auto& hub = game.hub();
  game.script([&] {
    hub.fromNewGame = 2;
    hub.saveGo();
    hub.gotoSubMenu();
  });
  game.step(3);
}

// Two captions drawn across each other fail. A caption hidden under a panel whose own caption
// lies over it does not cross that one (it is covered), nor does a caption beside a slanted one,
// within the upright box around its ink but clear of the ink and of the room kept around it.
TEST(EveryScreenMeasures, ACaptionAcrossAnother) {
  const char* movie = R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "shapes": [{"rect": [0, 0, 800, 480], "color": "#1b2433"}],
       "children": [
         {"name": "first", "symbol": "Label", "x": 200, "y": 100},
         {"name": "second", "symbol": "Other", "x": 210, "y": 110},
         {"name": "hidden", "symbol": "Other", "x": 600, "y": 100},
         {"name": "panel", "symbol": "Panel", "x": 600, "y": 100},
         {"name": "slanted", "symbol": "Long", "x": 200, "y": 330, "rotation": 45},
         {"name": "beside", "symbol": "Short", "x": 235, "y": 295}]},
      {"name": "Panel", "shapes": [{"rect": [-120, -60, 240, 120], "color": "#24324a"}],
       "children": [{"name": "title", "symbol": "Label", "x": 10, "y": 8}]},
      {"name": "Label", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "111"}]},
      {"name": "Other", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "222"}]},
      {"name": "Long", "texts": [{"name": "txx1", "box": [-100, -20, 200, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "5555555555"}]},
      {"name": "Short", "texts": [{"name": "txx1", "box": [-20, -20, 40, 40], "size": 20,
        "align": "center", "valign": "middle", "color": "#f4f1e8", "text": "6"}]}
    ]
  })";
  expectFaults(faultsOn(movie, "across"), {{"across: \"222\" is covered by ..panel (Panel)"},
                                           {"across: \"111\" crosses \"222\""}});
}

// A renamed copy of the difficulty buttons that lost its class: the box cannot set its buttons
// up, never shows, and the page is empty. The tour fails the page, and the game's log says why.
TEST(EveryScreenMeasures, APageWhoseBoxNeverShows) {
  zt::GameOptions options;
  options.movie = zt::realMovieWith("flow.json",
                                    R"("name": "MainBt_1_8_Difficulty",
      "class": "MainBt_1_8",)",
                                    R"("name": "MainBt_1_8_Difficulty",)");
  zt::GameHarness game(options);
  Tour tour(1);
  toMainMenu(game, tour);
  toDifficulty(game);
  tour.look(game, "difficulty");
  expectFaults(tour.faults(), {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows nothing of "
                                "..submenuu.boxx (MenuBox_6copy8_91)"}});
  bool told = false;
  for (const auto& line : game.warningLines())
    told = told || (line.find("\"mc1\"") != std::string::npos &&
                    line.find("MainBt_1_8_Difficulty") != std::string::npos);
  EXPECT_TRUE(told);
}

// The main menu's page 2, the game's title over its buttons.
void toMainMenuPage2(zt::GameHarness& game) {
  game.script([&] { game.hub().menuu->gotoAndStop(2); });
  game.step(3);
}

// The free fight of level 2, the tour knowing its table.
void toFight(zt::GameHarness& game, Tour& tour) {
  tour.learnTable(zt::startFight(game, 2));
  zt::holdFinger(game, 600, 150);
  game.step(120);
  zt::handOver(game);
  game.step(40);
}

// The options box, on the main menu's page 3.
void toMainMenuPage3(zt::GameHarness& game) {
  game.script([&] { game.hub().menuu->gotoAndStop(3); });
  game.step(3);
}

// The shop's home page, the coin counter on it.
void toHome(zt::GameHarness& game) {
  toDifficulty(game);
  subMenuPage(game, 2);
}

// Hint 1 shown over the fight.
void toHint1(zt::GameHarness& game) {
  game.script([&] {
    game.hub().tutoTimer2 = 100;  // held at least this long
    game.hub().pausedd = 2;       // a hint freezes the fight
    zt::overlay(game).tuto->gotoAndStop(11);
  });
  game.step(3);
}

// The real movie laid out wrong, each a few edits of it from the screen the case starts on (the
// main menu unless said): the game's title halves across each other, a digit set in the word gap
// of the title's second half, the halves' inks touching (the second half at y 123 or 124), the
// level box's count over its title; the difficulty box placed off the stage or scaled to a point;
// the HARD button in it scaled to nothing or at alpha 0, NORMAL's picture at alpha 0 or 0.1 (at
// 0.11 it passes), HARD's at a hundredth of its size, at 0.15 or at 0.24 (at 0.26 it passes); the
// item shop's picture at alpha 0.2 in its frame at alpha 0.2; the options box's title at alpha
// 0.05 or 0.1 (at 0.11 it fails by its contrast); the coin counter off the
// stage on a page that shows it, its number in the plate's colour (a dot over it), at alpha 0.05,
// in two holders at alpha -1 or under a gold bar; the achievements strip below the stage; hint 1's
// box at alpha 0, and its text under a plate drawn over it, whole, its left half (a dot drawn over
// that), its upper half, its first word, the foot of its second word or the right of its last glyph
// (a plate grazing the top of its ink, or hiding a little less of that word or glyph, reads); the
// achievement banner at alpha 0 while it plays. Each fails its screen, naming what is wrong.
TEST(EveryScreenMeasures, ALayoutBrokenInTheRealMovie) {
  // The title's second half as placed on the main menu, and at y.
  const std::string title2 =
      R"({"name": "title2", "symbol": "MainBt_2_4_Title", "first": 1, "last": 2, "x": 400, )";
  auto title2At = [&](int y) {
    return zt::MovieEdit{"shell.json", title2 + R"("y": 146})",
                         title2 + R"("y": )" + std::to_string(y) + "}"};
  };
  const std::string difficultyBox =
      R"("symbol": "MenuBox_6copy8_91", "first": 13, "last": 13, "x": 400, "y": 240, "depth": 10)";
  struct Case {
    std::vector<zt::MovieEdit> edits;
    std::function<void(zt::GameHarness&)> toScreen;
    std::string screen;
    std::vector<std::vector<std::string>> faults;
    std::function<void(zt::GameHarness&, Tour&)> start = toMainMenu;
  };
  // An edit giving the placement `placed` (its closing brace left off) the properties `more`.
  auto placedWith = [](const std::string& file, const std::string& placed,
                       const std::string& more) {
    return zt::MovieEdit{file, placed + "}", placed + ", " + more + "}"};
  };
  // The options box's title drawn at `alpha`, and the fault it makes.
  auto optionsTitleAt = [&](const std::string& alpha) {
    return std::vector<zt::MovieEdit>{
        placedWith("flow.json", R"({"name": "title1", "symbol": "MainBt_2_4", "x": 0, "y": -175)",
                   R"("alpha": )" + alpha)};
  };
  auto optionsTitleFaint = [](const std::string& alpha) {
    return std::vector<std::vector<std::string>>{
        {"main-menu-3: \"OPTIONS\" is drawn at alpha " + alpha +
         ": ..menuu.boxx.title1 (MainBt_2_4) at alpha " + alpha}};
  };
  // NORMAL's picture on the difficulty page drawn at `alpha`, and the fault it makes.
  auto normalPictureAt = [&](const std::string& alpha) {
    return std::vector<zt::MovieEdit>{placedWith(
        "flow.json", R"({"name": "difbox1", "symbol": "DifficultyArt_1", "x": -240, "y": -55)",
        R"("alpha": )" + alpha)};
  };
  auto normalPictureFaint = [](const std::string& alpha) {
    return std::vector<std::vector<std::string>>{
        {"difficulty: page 13 of ..submenuu (SubMenu_33) shows ..submenuu.boxx.difbox1 "
         "(DifficultyArt_1) at alpha " +
         alpha}};
  };
  // HARD's picture on the difficulty page drawn at `scale` of its size, and the fault it makes.
  auto hardPictureAt = [&](const std::string& scale) {
    return std::vector<zt::MovieEdit>{placedWith(
        "flow.json", R"({"name": "difbox2", "symbol": "DifficultyArt_2", "x": 0, "y": -55)",
        R"("scaleX": )" + scale + R"(, "scaleY": )" + scale)};
  };
  auto hardPictureShrunk = [](const std::string& scale) {
    return std::vector<std::vector<std::string>>{
        {"difficulty: page 13 of ..submenuu (SubMenu_33) shows ..submenuu.boxx.difbox2 "
         "(DifficultyArt_2) scaled to nothing: drawn at " +
         scale + " of its art's size"}};
  };
  const std::string hardButton =
      R"({"name": "mc2", "symbol": "MainBt_1_8_Difficulty", "x": 0, "y": 55)";
  const std::string counterCoins = R"({"name": "coins", "symbol": "Symbol53_61", "x": 0, "y": 30})";
  // Hint 1's text with plates of the hint box's colour drawn over it, in the order given: each
  // placed as `name`, a symbol of its own of one shape, `rect`.
  struct Plate {
    std::string name, symbol, rect;
  };
  auto hintUnder = [](const std::vector<Plate>& plates) {
    std::string placed, symbols;
    for (const Plate& p : plates) {
      placed += R"(
        {"name": ")" +
                p.name + R"(", "symbol": ")" + p.symbol + R"(", "y": 2},)";
      symbols += R"({"name": ")" + p.symbol + R"(", "shapes": [{"rect": )" + p.rect +
                 R"(, "color": "#1b2433"}]},
    )";
    }
    return std::vector<zt::MovieEdit>{
        {"overlay.json", R"({"name": "title2", "symbol": "MainBt_2_4_Hint", "y": 2},
        {"name": "ring")",
         R"({"name": "title2", "symbol": "MainBt_2_4_Hint", "y": 2},)" + placed + R"(
        {"name": "ring")"},
        {"overlay.json", R"({
      "name": "HintClip",)",
         symbols + R"({
      "name": "HintClip",)"}};
  };
  auto hintUnderPlate = [&](const std::string& rect) {
    return hintUnder({{"cover", "HintCover", rect}});
  };
  const Case cases[] = {
      {{title2At(112)},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"ZINDREL\" crosses \"FINGER FURY\""}}},
      // A symbol of one digit placed after the title, in its word gap: "FINGER1FURY".
      {{{"shell.json", title2 + R"("y": 146},)", title2 + R"("y": 146},
        {"name": "digit", "symbol": "Digit", "first": 1, "last": 2, "x": 411, "y": 146},)"},
        {"shell.json", R"({
      "name": "MainMenu_Mc",)",
         R"({"name": "Digit", "texts": [{"box": [-20, -20, 40, 40], "size": 16, "align": "center",
      "valign": "middle", "color": "#f0f0f0", "text": "1"}]},
    {
      "name": "MainMenu_Mc",)"}},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"FINGER FURY\" runs into \"1\"", "within the line of \"FINGER FURY\""}}},
      {{title2At(123)},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"ZINDREL\" runs into \"FINGER FURY\""}}},
      {{title2At(124)},
       toMainMenuPage2,
       "main-menu-2",
       {{"main-menu-2: \"ZINDREL\" runs into \"FINGER FURY\""}}},
      {{{"flow.json",
         R"({"name": "title1", "symbol": "MainBt_2_4", "x": 0, "y": -160},
        {"name": "title2", "symbol": "MainBt_2_4_TitleStart")",
         R"({"name": "title1", "symbol": "MainBt_2_4", "x": 0, "y": -112},
        {"name": "title2", "symbol": "MainBt_2_4_TitleStart")"}},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         game.script([&] {
           game.hub().fromWin = 2;
           game.hub().lvl = 3;
         });
         subMenuPage(game, 9);
       },
       "level-box-won",
       {{"level-box-won: \"LEVEL 3/7\" crosses \"ZINDREL\""},
        {"level-box-won: \"LEVEL 3/7\" crosses \":\""},
        {"level-box-won: \"LEVEL 3/7\" crosses \"FINGER FURY\""}}},
      {{{"shell.json", difficultyBox,
         R"("symbol": "MenuBox_6copy8_91", "first": 13, "last": 13, "x": 2400)"}},
       toDifficulty,
       "difficulty",
       {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows ..submenuu.boxx "
         "(MenuBox_6copy8_91) off the stage: drawn at 2020.0..2780.0"},
        {"difficulty: \"DIFFICULTY\" leaves the stage"},
        {"difficulty: \"NORMAL\" leaves the stage"},
        {"difficulty: \"HARD\" leaves the stage"},
        {"difficulty: \"EXTREME\" leaves the stage"}}},
      {{{"shell.json", difficultyBox, difficultyBox + R"(, "scaleX": 0, "scaleY": 0)"}},
       toDifficulty,
       "difficulty",
       {{"difficulty: page 13 of ..submenuu (SubMenu_33) shows nothing of ..submenuu.boxx "
         "(MenuBox_6copy8_91): scaled to nothing"}}},
      // The HARD button scaled to nothing, then at alpha 0: the page shows NORMAL, a blank,
      // EXTREME.
      {{placedWith("flow.json", hardButton, R"("scaleX": 0, "scaleY": 0)")},
       toDifficulty,
       "difficulty",
       {{"difficulty: \"HARD\" is drawn at 0 pixels: ..submenuu.boxx.mc2 (MainBt_1_8_Difficulty) "
         "is scaled to nothing"}}},
      {{placedWith("flow.json", hardButton, R"("alpha": 0)")},
       toDifficulty,
       "difficulty",
       {{"difficulty: \"HARD\" is drawn at alpha 0: ..submenuu.boxx.mc2 (MainBt_1_8_Difficulty) "
         "at alpha 0"}}},
      // NORMAL's picture at alpha 0 or 0.1: a part of the page without a text (the movie's faintest
      // part in a box is the hint's fading arrow at 0.16); at 0.11 it passes.
      {normalPictureAt("0"), toDifficulty, "difficulty", normalPictureFaint("0")},
      {normalPictureAt("0.1"), toDifficulty, "difficulty", normalPictureFaint("0.1")},
      {normalPictureAt("0.11"), toDifficulty, "difficulty", {}},
      // HARD's picture drawn at a hundredth of its size (a dot), at 0.15 and at 0.24 (the movie's
      // smallest part in a box is drawn at 0.4); at 0.26 it passes.
      {hardPictureAt("0.01"), toDifficulty, "difficulty", hardPictureShrunk("0.01")},
      {hardPictureAt("0.15"), toDifficulty, "difficulty", hardPictureShrunk("0.15")},
      {hardPictureAt("0.24"), toDifficulty, "difficulty", hardPictureShrunk("0.24")},
      {hardPictureAt("0.26"), toDifficulty, "difficulty", {}},
      // The item shop's picture at alpha 0.2 in its frame at alpha 0.2: drawn at 0.04.
      {{placedWith("items.json", R"({"name": "boxx", "symbol": "ItemFrame_Mc", "x": 0, "y": -55)",
                   R"("alpha": 0.2)"),
        placedWith("items.json",
                   R"({"name": "boxx", "symbol": "ItemPictures", "scaleX": 2.2, "scaleY": 2.2)",
                   R"("alpha": 0.2)")},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         game.script([&] { game.hub().product = 1; });
         subMenuPage(game, 17);
       },
       "item-shop-1",
       {{"item-shop-1: page 17 of ..submenuu (SubMenu_33) shows ..submenuu.boxx.boxx.boxx "
         "(ItemPictures) at alpha 0.04: ..submenuu.boxx.boxx.boxx (ItemPictures) at alpha 0.2, "
         "..submenuu.boxx.boxx (ItemFrame_Mc) at alpha 0.2"}}},
      // The options box's title a ghost, at alpha 0.05 or 0.1; at 0.11 too faint for its ground.
      {optionsTitleAt("0.05"), toMainMenuPage3, "main-menu-3", optionsTitleFaint("0.05")},
      {optionsTitleAt("0.1"), toMainMenuPage3, "main-menu-3", optionsTitleFaint("0.1")},
      {optionsTitleAt("0.11"),
       toMainMenuPage3,
       "main-menu-3",
       {{"main-menu-3: \"OPTIONS\" stands out from its ground by"}}},
      // The coin count in its plate's colour (a dot over it hides nothing that would show), at
      // alpha 0.05, in two holders at alpha -1, under a gold bar.
      {{{"shop.json", R"("size": 22, "align": "left", "bold": true, "color": "#f2c531")",
         R"("size": 22, "align": "left", "bold": true, "color": "#1b2433")"},
        {"shop.json", counterCoins, counterCoins + R"(,
        {"name": "dot", "symbol": "CoinDot", "x": 0, "y": 30})"},
        {"shop.json", R"({
      "name": "Symbol2_60",)",
         R"({"name": "CoinDot", "shapes": [{"rect": [-20, -1, 3, 3], "color": "#1b2433"}]},
    {
      "name": "Symbol2_60",)"}},
       toHome,
       "home",
       {{"home: \"0\" stands out from its ground by 1.0"}}},
      {{placedWith("shop.json", R"({"name": "boxx", "symbol": "CoinNumber_Mc", "x": 0, "y": 0)",
                   R"("alpha": 0.05)")},
       toHome,
       "home",
       {{"home: \"0\" is drawn at alpha 0.05: ..submenuu.coins.coins.boxx (CoinNumber_Mc) at "
         "alpha 0.05"}}},
      // The renderer takes each holder's alpha between 0 and 1, so draws nothing here.
      {{placedWith("shop.json", R"({"name": "boxx", "symbol": "CoinNumber_Mc", "x": 0, "y": 0)",
                   R"("alpha": -1)"),
        {"shop.json", counterCoins,
         R"({"name": "coins", "symbol": "Symbol53_61", "x": 0, "y": 30, "alpha": -1})"}},
       toHome,
       "home",
       {{"home: \"0\" is drawn at alpha 0: ..submenuu.coins.coins.boxx (CoinNumber_Mc) at alpha "
         "-1, ..submenuu.coins.coins (Symbol53_61) at alpha -1"}}},
      {{{"shop.json", counterCoins, counterCoins + R"(,
        {"name": "cover", "symbol": "GoldBar", "x": 0, "y": 30})"},
        {"shop.json", R"({
      "name": "Symbol2_60",)",
         R"({"name": "GoldBar", "shapes": [{"rect": [-36, -17, 112, 34], "color": "#c9b458"}]},
    {
      "name": "Symbol2_60",)"}},
       toHome,
       "home",
       {{"home: \"0\" is covered by ..submenuu.coins.cover (GoldBar)"}}},
      // The counter beyond the stage's right edge: the home page, which shows it, has no coins.
      {{{"shell.json", R"({"name": "coins", "symbol": "Symbol2_60", "x": 690)",
         R"({"name": "coins", "symbol": "Symbol2_60", "x": 1690)"}},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         subMenuPage(game, 2);
       },
       "home",
       {{"home: page 2 of ..submenuu (SubMenu_33) shows ..submenuu.coins (Symbol2_60) off the "
         "stage"},
        {"home: \"0\" leaves the stage"}}},
      // The strip below the stage: the achievements page shows none of its cards.
      {{{"results.json", R"({"name": "boxx", "symbol": "AchievementStrip_Mc", "x": 250, "y": -16})",
         R"({"name": "boxx", "symbol": "AchievementStrip_Mc", "x": 250, "y": 600})"}},
       [](zt::GameHarness& game) {
         toDifficulty(game);
         subMenuPage(game, 5);
       },
       "sub-menu-5",
       {{"sub-menu-5: page 5 of ..submenuu (SubMenu_33) shows 0 of the clips of "
         "..submenuu.boxx.boxx (AchievementStrip_Mc) whole on the stage, not the 2 on view"}}},
      {{{"overlay.json", R"({"name": "boxx", "symbol": "Symbol178_283", "first": 11, "last": 11})",
         R"({"name": "boxx", "symbol": "Symbol178_283", "first": 11, "last": 11, "alpha": 0})"}},
       toHint1,
       "hint-1",
       {{"hint-1: page 11 of ..interr.tuto (HintClip) shows nothing of ..interr.tuto.boxx "
         "(Symbol178_283): at alpha 0"}},
       toFight},
      // A plate of the box's colour drawn over hint 1's text: the text is covered whole.
      {hintUnderPlate("[-270, -30, 540, 60]"),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is covered by ..interr.tuto.boxx.cover "
         "(HintCover)"}},
       toFight},
      // Its left half and its upper half under such a plate; a dot drawn over the left half
      // hides next to nothing of what the plate does not.
      {hintUnder(
           {{"cover", "HintCover", "[-270, -30, 270, 60]"}, {"dot", "HintDot", "[-40, -2, 3, 3]"}}),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (HintCover)"}},
       toFight},
      {hintUnderPlate("[-270, -30, 540, 30]"),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (HintCover)"}},
       toFight},
      // A plate over its first word, a fifth of its ink: the hint reads "YOUR FINGER PRESSED".
      {hintUnder({{"cover", "WordCover", "[-200, -17, 75, 30]"}}),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (WordCover)",
         "100 % of \"KEEP\""}},
       toFight},
      // A plate over the foot of the second word: its lower 43 %, then 21 % of it, fail (no glyph
      // hidden past a quarter in the second); 16 % reads.
      {hintUnder({{"cover", "WordCover", "[-120, 1, 78, 20]"}}),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (WordCover)",
         "43 % of \"YOUR\""}},
       toFight},
      {hintUnder({{"cover", "WordCover", "[-120, 6, 78, 20]"}}),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (WordCover)",
         "21 % of \"YOUR\""}},
       toFight},
      {hintUnder({{"cover", "WordCover", "[-120, 7, 78, 20]"}}), toHint1, "hint-1", {}, toFight},
      // A plate over the right of the last glyph: 30 % of it fails, 24 % reads.
      {hintUnder({{"cover", "GlyphCover", "[191.5, -20, 40, 40]"}}),
       toHint1,
       "hint-1",
       {{"hint-1: \"KEEP YOUR FINGER PRESSED\" is partly covered by "
         "..interr.tuto.boxx.cover (GlyphCover)",
         "30 % of \"D\"", "in \"PRESSED\""}},
       toFight},
      {hintUnder({{"cover", "GlyphCover", "[192.5, -20, 40, 40]"}}),
       toHint1,
       "hint-1",
       {},
       toFight},
      // A plate grazing the top of its ink reads.
      {hintUnderPlate("[-270, -30, 540, 22]"), toHint1, "hint-1", {}, toFight},

      {{{"fight.json", R"({"name": "achivs", "symbol": "AchievementBanner", "x": 400, "y": 420})",
         R"({"name": "achivs", "symbol": "AchievementBanner", "x": 400, "y": 420, "alpha": 0})"}},
       [](zt::GameHarness& game) {
         game.script([&] { zt::overlay(game).achivs->gotoAndPlay(2); });
         game.step(20);
       },
       "achievement-banner",
       {{"achievement-banner: the banner playing shows nothing of ..interr.achivs "
         "(AchievementBanner): at alpha 0"}},
       toFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen + " in " + c.edits.front().file + ": " + c.edits.front().to);
    zt::GameOptions options;
    options.movie = zt::realMovieWith(c.edits);
    zt::GameHarness game(options);
    Tour tour(1);
    c.start(game, tour);
    c.toScreen(game);
    tour.look(game, c.screen);
    expectFaults(tour.faults(), c.faults);
  }
}

// The movie's art writes no word of its own: its texts hold no letters but the studio's name.
TEST(ArtTexts, HoldNoWordOfTheirOwn) {
  zt::GameHarness game;
  for (const auto& [name, symbol] : game.player().movie()->symbols()) {
    for (const auto& placement : symbol.children) {
      if (!placement.isText) continue;
      std::string rest = withoutAllowed(upper(placement.text->text), {kStudio});
      EXPECT_FALSE(hasLetters(rest)) << name << ": \"" << placement.text->text << "\"";
    }
  }
}

// The studio's name stands as it is in every language of the table.
TEST(ArtTexts, TheStudiosNameIsTheTablesInEveryLanguage) {
  zt::GameHarness game;
  auto& hub = game.start();
  game.stepToFrame(19);
  for (int langue = 1; langue <= 11; ++langue)
    EXPECT_NE(upper(hub.txx(langue, 128)).find(kStudio), std::string::npos) << langue;
}

}  // namespace
