// The window draws a screen again only when its picture changes (rt::PictureChange, asked every
// frame as app/Window asks it): a screen at rest costs the game's tick and no drawing, however
// long the eases of its panels creep on by less than a pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/render/Letterbox.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/render/VisibleState.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_1copy4_28.h"
#include "shell/menus/Symbol34_264.h"
#include "shop/MenuBox_6_35.h"
#include "shop/Symbol39copy2_105.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

using zt::tapButton;

// The window at one output size: its judgement each frame and, when it says so, the drawing.
struct WindowAt {
  int width, height;
  rt::StageRenderer renderer;
  rt::PictureChange shown;
  int draws = 0;

  WindowAt(int w, int h) : width(w), height(h) {}
  void frame(const rt::Stage& stage) {
    if (!shown.mustDraw(stage, width, height, renderer)) return;
    rt::Letterbox box = rt::Letterbox::fit(width, height);
    renderer.drawPicture(stage, box.width, box.height);
    ++draws;
  }
};

// Output sizes: the stage's own, twice, four times and a quarter of it, and a window of another
// shape (the stage letterboxed in it).
constexpr int kSizes[][2] = {{800, 480}, {1600, 960}, {3200, 1920}, {200, 120}, {1000, 700}};

// Frames for the screen's own eases and effects to come to rest (3 s): the slowest is the
// costume preview's slide, 0.2 of the gap a frame, within a step of the grid at four times the
// stage's size in about 60 frames.
constexpr int kSettleFrames = 180;
// Frames watched at rest: ten seconds.
constexpr int kWatchFrames = 600;

// The frames drawn at each output size while the game plays kWatchFrames frames of the screen it
// shows, not counting the first frame's drawing (the window arriving there).
std::vector<int> drawsAtRest(zt::GameHarness& game) {
  game.step(kSettleFrames);
  const rt::Stage& stage = *game.player().stage();
  std::vector<std::unique_ptr<WindowAt>> windows;
  for (auto [w, h] : kSizes) {
    windows.push_back(std::make_unique<WindowAt>(w, h));
    windows.back()->frame(stage);
    windows.back()->draws = 0;
  }
  for (int n = 0; n < kWatchFrames; ++n) {
    game.step();
    for (auto& window : windows) window->frame(stage);
  }
  std::vector<int> draws;
  for (auto& window : windows) draws.push_back(window->draws);
  return draws;
}

// A stored player record on level 2 with coins to show (a new game's record otherwise): what a
// player who comes back between fights has; without `achievementFlags`, damaged: it lacks the
// achievements' flags. Written before the game starts.
void storeLevel2Record(zt::GameHarness& game, bool achievementFlags) {
  nlohmann::json record = {{"lvl", 2},           {"coins", 500},       {"lives", 5},
                           {"costume", 1},       {"objectsBroken", 0}, {"dif", 1},
                           {"dailyGiftDate", ""}};
  auto family = [&](const std::string& name, int count, int value) {
    for (int n = 1; n <= count; ++n) record[name + "_" + std::to_string(n)] = value;
  };
  family("dif", shell::key::kDifficulties, 1);
  family("social", shell::key::kSocials, 1);
  family("wp", shell::key::kItems, 0);
  family("costume", shell::key::kCostumes, 1);
  record["costume_1"] = 2;
  if (achievementFlags) family("ac", shell::key::kAchievements, 1);
  family("tuto", shell::key::kTutorials, 1);
  nlohmann::json file = {{"format", "zindrel-shared-object"},
                         {"version", 1},
                         {"data", {{"langue", 1}, {"userVars", record}}}};
  std::filesystem::create_directories(game.dataDir() / "sharedobjects");
  std::ofstream(game.dataDir() / "sharedobjects" / "Zindrel_001.json") << file.dump();
}

// The home page as the player reaches it: the main menu's PLAY, then CONTINUE.
shop::MenuBox_6_35& home(zt::GameHarness& game, bool achievementFlags = true) {
  storeLevel2Record(game, achievementFlags);
  auto& hub = game.startAtMainMenu();
  tapButton(game, *zt::shownBox<shell::MenuBox_1_15>(game, *hub.menuu)->mc2);
  tapButton(game, *zt::shownBox<shell::MenuBox_1copy4_28>(game, *hub.menuu)->mc1);
  game.step(2);
  auto box = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
  if (!box) throw std::runtime_error("the home page did not open");
  return *box;
}

// The home page's button n (1 items, 2 achievements, 4 options) tapped.
void fromHome(zt::GameHarness& game, std::size_t button, bool achievementFlags = true) {
  tapButton(game, *home(game, achievementFlags).mc[button - 1]);
}

// The pause box of a level 2 fight the finger left.
shell::Symbol34_264& pauseBox(zt::GameHarness& game) {
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game, 600, 150);
  game.step(60);
  zt::liftFinger(game);
  game.stepUntil([&] { return hub.pausedd == 2; }, 200);
  auto box = zt::shownBox<shell::Symbol34_264>(game, *zt::overlay(game).panell);
  if (!box) throw std::runtime_error("the pause box did not open");
  return *box;
}

TEST(StillScreens, AreNotDrawnAgainAtRestAtAnyWindowSize) {
  struct Screen {
    const char* name;
    std::function<void(zt::GameHarness&)> reach;
    // Where the screen is: the main menu's, the sub menu's or the fight panel's page.
    std::function<int(zt::GameHarness&)> page;
    int expectedPage;
  };
  auto mainMenuPage = [](zt::GameHarness& g) { return g.hub().menuu->currentFrame(); };
  auto subMenuPage = [](zt::GameHarness& g) { return g.hub().submenuu->currentFrame(); };
  auto panelPage = [](zt::GameHarness& g) { return zt::overlay(g).panell->currentFrame(); };
  const Screen screens[] = {
      {"the main menu", [](zt::GameHarness& g) { g.startAtMainMenu(); }, mainMenuPage, 1},
      {"the main menu's options",
       [](zt::GameHarness& g) {
         auto& hub = g.startAtMainMenu();
         tapButton(g, *zt::shownBox<shell::MenuBox_1_15>(g, *hub.menuu)->mc3);
       },
       mainMenuPage, 3},
      {"the home page", [](zt::GameHarness& g) { home(g); }, subMenuPage, 2},
      {"the home page showing the next costume",
       [](zt::GameHarness& g) { tapButton(g, *home(g).mc12); }, subMenuPage, 2},
      {"the shop's item list", [](zt::GameHarness& g) { fromHome(g, 1); }, subMenuPage, 16},
      {"the item shop",
       [](zt::GameHarness& g) {
         fromHome(g, 1);
         auto list = zt::shownBox<shop::Symbol39copy2_105>(g, *g.hub().submenuu);
         g.tapOn(*list->wp[1]);
         g.step();
       },
       subMenuPage, 17},
      {"the achievements", [](zt::GameHarness& g) { fromHome(g, 2); }, subMenuPage, 5},
      {"the achievements of a record without their flags",
       [](zt::GameHarness& g) { fromHome(g, 2, false); }, subMenuPage, 5},
      {"the home page's options", [](zt::GameHarness& g) { fromHome(g, 4); }, subMenuPage, 3},
      {"the pause box", [](zt::GameHarness& g) { pauseBox(g); }, panelPage, 2},
      {"the pause box's item list",
       [](zt::GameHarness& g) {
         tapButton(g, *pauseBox(g).menuu->child<shell::LinkButton>("mc1"));
       },
       panelPage, 11},
  };
  for (const Screen& screen : screens) {
    zt::GameHarness game;
    screen.reach(game);
    std::vector<int> draws = drawsAtRest(game);
    ASSERT_EQ(screen.page(game), screen.expectedPage) << screen.name;
    for (std::size_t i = 0; i < draws.size(); ++i)
      EXPECT_EQ(draws[i], 0) << screen.name << " at " << kSizes[i][0] << " x " << kSizes[i][1]
                             << ": drawn again in " << draws[i] << " of " << kWatchFrames
                             << " frames at rest";
  }
}

}  // namespace
