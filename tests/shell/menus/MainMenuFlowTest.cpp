/*
 * Main-menu tests driven by real taps through the harness: first run, continuing and overwriting a
 * record, a null record, the language carried into the next run, the music switch, the title
 * labels, the games and options buttons, and the quit confirmation. The MenuRuns fixture gives
 * each test its own temporary data directory, so storedFile reads exactly what that test wrote to
 * disk. A second harness built on the same directory loads the earlier run's saved state. menuBox
 * fetches the current page's box, and taps go through tapButton, which adds one frame after each
 * tap.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/display/TextSettings.h"
#include "runtime/es/Text.h"
#include "runtime/net/Navigate.h"
#include "runtime/storage/SaveWriter.h"
#include "runtime/storage/SharedObject.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_1copy2_27.h"
#include "shell/menus/MenuBox_1copy3_276.h"
#include "shell/menus/MenuBox_1copy4_28.h"
#include "shell/menus/MenuBox_1copy5_30.h"
#include "shell/menus/SubMenu_33.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/shell/menus/MenuTestSupport.h"

namespace {

using shell::MainTimeline;
using zt::captionOf;
using zt::tapButton;

// The stored shared object "Zindrel_001" as written on disk (null when there is no file).
nlohmann::json storedFile(const std::filesystem::path& dataDir) {
  // The save writer is settled before the directory is walked, because these tests read the disk
  // straight after a save.
  rt::storage::SaveWriter::instance().settle(std::chrono::seconds(20));
  // The search is recursive, so the file may sit in any subdirectory of dataDir; the first match
  // is used.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
    if (entry.path().filename() == "Zindrel_001.json") {
      std::ifstream in(entry.path());
      // Only the "data" member is returned, which is why callers index "userVars" or "langue"
      // directly.
      return nlohmann::json::parse(in)["data"];
    }
  }
  // A json null, which compares equal to nullptr in the first-run check.
  return nullptr;
}

// The box on the main menu's current page, once it shows.
template <class Box>
std::shared_ptr<Box> menuBox(zt::GameHarness& game) {
  // The cast yields null both when the page has no "boxx" and when it holds a box of another
  // class.
  auto box = std::dynamic_pointer_cast<Box>(game.hub().menuu->getChildByName("boxx"));
  // At most 5 frames are stepped; a box still hidden after that is returned as it is.
  if (box && !box->visible()) game.stepUntil([&] { return box->visible(); }, 5);
  return box;
}

// Counts every recorded play of the id, stopped ones included; each match adds 1 through the bool.
int effects(zt::GameHarness& game, const std::string& id) {
  int n = 0;
  for (const auto& r : game.sounds().records()) n += r.sound.id == id;
  return n;
}

class MenuRuns : public ::testing::Test {
 protected:
  // Removing the directory after each test keeps records from leaking into the next test.
  ~MenuRuns() override { std::filesystem::remove_all(dir); }
  zt::GameOptions options() {
    zt::GameOptions o;
    // Every harness built from these options shares dir, which is how one run's save reaches the
    // next.
    o.dataDir = dir;
    return o;
  }
  // A run that starts a new record through the main box and leaves it with these values.
  void storeRecord(double coins, double lvl, double costume) {
    // This harness is destroyed when storeRecord returns, so the caller's harness must load the
    // record from disk.
    zt::GameHarness game(options());
    auto& hub = game.startAtMainMenu();
    tapButton(game, *menuBox<shell::MenuBox_1_15>(game)->mc2);
    // In a void helper, ASSERT only returns from storeRecord; the calling test keeps running.
    ASSERT_EQ(hub.gotoPlace, 2);
    game.script([&] {
      hub.userVars->set("coins", coins);
      hub.userVars->set("lvl", lvl);
      hub.userVars->set("costume", costume);
      // Marks the chosen costume as 2 under its own key; for example, costume 2 gives "costume_2".
      hub.userVars->set("costume_" + std::to_string(static_cast<int>(costume)), 2);
      hub.saveGo();
    });
  }
  std::filesystem::path dir = zt::makeTempDir();
};

TEST_F(MenuRuns, FirstRunPlayStartsANewRecordOnDiskAndOpensTheDifficultyPage) {
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  auto mainBox = menuBox<shell::MenuBox_1_15>(game);
  ASSERT_TRUE(mainBox);
  // Nothing has been saved before play is tapped on a first run.
  EXPECT_EQ(storedFile(dir), nullptr);
  EXPECT_EQ(zt::holderOf(*mainBox->mc2)->child<rt::MovieClip>("boxx")->currentFrame(), 2);

  tapButton(game, *mainBox->mc2);
  EXPECT_EQ(effects(game, "sfx_114"), 1);
  EXPECT_EQ(hub.gotoPlace, 2);
  // Frame 40 is the frame the hub shows for place 2, the sub menu; the quit test expects the same
  // pair.
  EXPECT_EQ(hub.currentFrame(), 40);
  ASSERT_TRUE(hub.submenuu);
  // A fresh record opens the difficulty page 13, not the home page 2.
  EXPECT_EQ(hub.submenuu->currentFrame(), 13);

  auto stored = storedFile(dir);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["userVars"]["coins"], 0);
  EXPECT_EQ(stored["userVars"]["lvl"], 1);
  // The defaults a new record is saved with: 0 coins, level 1 and 5 lives.
  EXPECT_EQ(stored["userVars"]["lives"], 5);
}

TEST_F(MenuRuns, ContinueLoadsTheStoredRecordAndOpensTheHomePage) {
  storeRecord(1234, 3, 2);
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  // The stored record is not applied at start-up; coins stay 0 until Continue loads it.
  EXPECT_EQ(hub.userVars->get("coins").toNumber(), 0);
  tapButton(game, *menuBox<shell::MenuBox_1_15>(game)->mc2);
  // With a record on disk, play leads to menu page 5 instead of the sub menu.
  EXPECT_EQ(hub.menuu->currentFrame(), 5);

  auto existing = menuBox<shell::MenuBox_1copy4_28>(game);
  ASSERT_TRUE(existing);
  EXPECT_EQ(captionOf(*existing->title1), rt::es::toUpperCase(hub.text(9)));
  EXPECT_EQ(captionOf(*existing->title2), hub.text(10));
  EXPECT_EQ(captionOf(*existing->mc1), "CONTINUE");
  EXPECT_EQ(captionOf(*existing->mc2), "NEW GAME");
  EXPECT_EQ(zt::holderOf(*existing->mc1)->currentFrame(), 2);

  tapButton(game, *existing->mc1);
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.userVars->get("coins").toNumber(), 1234);
  EXPECT_EQ(hub.userVars->get("lvl").toNumber(), 3);
  EXPECT_EQ(hub.costume, 2);
  // After two more frames the sub menu rests on its home page 2.
  game.step(2);
  EXPECT_EQ(hub.submenuu->currentFrame(), 2);
  EXPECT_EQ(storedFile(dir)["userVars"]["coins"], 1234);
}

TEST_F(MenuRuns, NewGameAsksFirstNoReturnsAndYesSavesTheDefaultsOverTheRecord) {
  storeRecord(1234, 3, 2);
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  tapButton(game, *menuBox<shell::MenuBox_1_15>(game)->mc2);
  tapButton(game, *menuBox<shell::MenuBox_1copy4_28>(game)->mc2);
  // Page 6 asks before the record is overwritten.
  EXPECT_EQ(hub.menuu->currentFrame(), 6);
  auto overwrite = menuBox<shell::MenuBox_1copy5_30>(game);
  ASSERT_TRUE(overwrite);
  EXPECT_EQ(captionOf(*overwrite->title1), rt::es::toUpperCase(hub.text(15)));
  EXPECT_EQ(captionOf(*overwrite->mc1), "YES");
  EXPECT_EQ(zt::holderOf(*overwrite->mc1)->currentFrame(), 3);

  // "No" goes back to page 5, and the stored coins are still 1234.
  tapButton(game, *overwrite->mc2);
  EXPECT_EQ(hub.menuu->currentFrame(), 5);
  EXPECT_EQ(storedFile(dir)["userVars"]["coins"], 1234);

  tapButton(game, *menuBox<shell::MenuBox_1copy4_28>(game)->mc2);
  tapButton(game, *menuBox<shell::MenuBox_1copy5_30>(game)->mc1);
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.submenuu->currentFrame(), 13);
  auto stored = storedFile(dir)["userVars"];
  // "Yes" has replaced the stored 1234 coins and level 3 with the defaults.
  EXPECT_EQ(stored["coins"], 0);
  EXPECT_EQ(stored["lvl"], 1);
  EXPECT_EQ(stored["lives"], 5);
}

// A record key that holds null is no record: play starts a new one.
TEST_F(MenuRuns, StoredNullIsNoRecord) {
  {
    // The scope destroys this harness before the second run starts on the same directory.
    zt::GameHarness game(options());
    game.startAtMainMenu();
    game.script([&] {
      // The userVars key is set to null and flushed, so the next run finds the key but no record.
      game.hub().user->data()->set("userVars", rt::Null{});
      game.hub().user->flush();
    });
  }
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  tapButton(game, *menuBox<shell::MenuBox_1_15>(game)->mc2);
  EXPECT_EQ(hub.gotoPlace, 2);
  // Lives of 5 show that a new default record was written.
  EXPECT_EQ(storedFile(dir)["userVars"]["lives"], 5);
}

// The runtime draws the texts for the language in force (Han characters in its glyph forms).
TEST_F(MenuRuns, TheLanguageChosenInOneRunIsTheLanguageOfTheNext) {
  {
    zt::GameHarness game(options());
    auto& hub = game.startAtMainMenu();
    EXPECT_EQ(rt::textSettings().language, "en");
    // Page 4 is the language list.
    game.script([&] { hub.menuu->gotoAndStop(4); });
    auto languages = menuBox<shell::MenuBox_1copy2_27>(game);
    ASSERT_TRUE(languages);
    EXPECT_EQ(captionOf(*languages->title1), "LANGUAGE");
    EXPECT_EQ(zt::holderOf(*languages->mc[5])->child<rt::MovieClip>("boxx")->currentFrame(), 16);
    // Two flags in one frame: both are taken in order, the higher one stays.
    game.tapOn(*languages->mc[2]->bt);
    game.tapOn(*languages->mc[5]->bt);
    game.step();
    // Button mc[5] gives langue 6 and mc[6] gives langue 7 in this test.
    EXPECT_EQ(hub.langue, 6);
    EXPECT_EQ(rt::textSettings().language, "fr");
    // Choosing a language returns the menu to page 3.
    EXPECT_EQ(hub.menuu->currentFrame(), 3);
    // The language is saved as soon as it is chosen.
    EXPECT_EQ(storedFile(dir)["langue"], 6);
    game.script([&] { hub.menuu->gotoAndStop(4); });
    game.tapOn(*menuBox<shell::MenuBox_1copy2_27>(game)->mc[6]->bt);
    game.step();
    EXPECT_EQ(hub.langue, 7);
    EXPECT_EQ(rt::textSettings().language, "ja");
  }
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  // The second run starts with the last language saved, 7, and its text setting "ja".
  EXPECT_EQ(hub.langue, 7);
  EXPECT_EQ(rt::textSettings().language, "ja");
}

TEST(MainBox, MusicSwitchTogglesOncePerFrameAndShowsItsIcon) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto mainBox = menuBox<shell::MenuBox_1_15>(game);
  auto icon = [&] {
    return zt::holderOf(*mainBox->mc4)->child<rt::MovieClip>("boxx")->currentFrame();
  };
  game.step();
  // The switch starts at 1 with icon frame 5.
  EXPECT_EQ(hub.noMuz, 1);
  EXPECT_EQ(icon(), 5);
  // Two taps in one frame toggle the switch once: 1 becomes 2, not back to 1.
  game.tapOn(*mainBox->mc4->bt);
  game.tapOn(*mainBox->mc4->bt);
  game.step(3);  // the icon written by the box shows a frame later
  EXPECT_EQ(hub.noMuz, 2);
  EXPECT_EQ(icon(), 6);
  // Any value other than 1 is taken to 2 by a tap, as 7 shows here.
  game.script([&] { hub.noMuz = 7; });
  tapButton(game, *mainBox->mc4);
  EXPECT_EQ(hub.noMuz, 2);
}

// The title's two labels show texts 68 and 69; no frame of theirs ends a handler early (their
// caption holder offers the field of every size they pass through).
TEST(MainBox, TheTitleShowsTheTableTextsWithoutEndingAHandler) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto& menu = hub.menuu;
  game.step(5);
  auto title1 = menu->child<rt::MovieClip>("title1");
  auto title2 = menu->child<rt::MovieClip>("title2");
  ASSERT_TRUE(title1 && title2);
  EXPECT_EQ(captionOf(*title1), rt::es::toUpperCase(hub.text(68)));
  EXPECT_EQ(captionOf(*title2), rt::es::toUpperCase(hub.text(69)));
  // Neither a missing-child message nor an ended handler appears in the log.
  EXPECT_FALSE(game.log().contains("has no child"));
  EXPECT_FALSE(game.log().contains(" ended: "));
}

TEST(MainBox, GamesButtonOpensTheStudiosListAndOptionsOpensPage3) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto mainBox = menuBox<shell::MenuBox_1_15>(game);
  tapButton(game, *mainBox->mc1);
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  EXPECT_EQ(rt::openedLinks()[0].url, shell::gameSettings().storeGamesUrl);
  // The link opens while the menu stays on page 1.
  EXPECT_EQ(hub.menuu->currentFrame(), 1);
  tapButton(game, *mainBox->mc3);
  EXPECT_EQ(hub.menuu->currentFrame(), 3);
}

// The quit confirmation on a panel of the fight: "No" returns to the panel's page 2, "Yes"
// opens the sub menu and writes no flag.
TEST(QuitConfirmation, NoReturnsToThePauseBoxYesOpensTheSubMenu) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  // The loading place stands in for the fight; the panel is the "ButtonIcons" clip held on its
  // frame 5.
  game.script([&] { hub.gotoLoadingGameplay(); });
  game.step();
  std::shared_ptr<rt::MovieClip> panel;
  game.script([&] {
    panel = std::static_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("ButtonIcons"));
    panel->gotoAndStop(5);
    hub.addChild(panel);
  });
  auto mount = [&] {
    auto box = zt::mount<shell::MenuBox_1copy3_276>(game, *panel, 400, 240);
    // Two frames let the mounted box run its first frames and show before it is tapped.
    game.step(2);
    return box;
  };
  auto quit = mount();
  EXPECT_TRUE(quit->visible());
  EXPECT_EQ(captionOf(*quit->title1), rt::es::toUpperCase(hub.text(63)));
  EXPECT_EQ(captionOf(*quit->title2), hub.text(64));
  EXPECT_EQ(captionOf(*quit->mc2), "NO");
  tapButton(game, *quit->mc2);
  EXPECT_EQ(panel->currentFrame(), 2);
  // "No" leaves the fight place (3) untouched.
  EXPECT_EQ(hub.gotoPlace, 3);

  // The old box is removed so that only the fresh one sits on the panel.
  game.script([&] { panel->removeChild(quit); });
  quit = mount();
  // Snapshots taken so the test can show that "Yes" writes neither flag.
  double fromWin = hub.fromWin, fromNewGame = hub.fromNewGame;
  tapButton(game, *quit->mc1);
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.currentFrame(), 40);
  EXPECT_EQ(hub.fromWin, fromWin);
  EXPECT_EQ(hub.fromNewGame, fromNewGame);
}

}  // namespace
