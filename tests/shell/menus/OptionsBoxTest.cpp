#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/es/Text.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_1copy2_27.h"
#include "shell/menus/MenuBox_1copy_21.h"
#include "shell/menus/MenuBox_6copy13_121.h"
#include "shell/sound/muzsfx.h"
#include "tests/shell/menus/FlowTestSupport.h"

namespace {

using shell::MenuBox_1copy_21;
using zt::captionOf;
using zt::iconOf;
using zt::tapButton;

// The options box reached by a tap on the main box's options button.
std::shared_ptr<MenuBox_1copy_21> openFromMainMenu(zt::GameHarness& game) {
  auto& hub = game.startAtMainMenu();
  tapButton(game, *zt::shownBox<shell::MenuBox_1_15>(game, *hub.menuu)->mc3);
  return zt::shownBox<MenuBox_1copy_21>(game, *hub.menuu);
}

TEST(OptionsBox, ShowsItsCaptionsAndTheCurrentSettings) {
  zt::GameHarness game;
  auto options = openFromMainMenu(game);
  ASSERT_TRUE(options);
  auto& hub = game.hub();
  game.step();
  EXPECT_EQ(captionOf(*options->title1), rt::es::toUpperCase(hub.text(1)));
  EXPECT_EQ(zt::holderOf(*options->title1)->currentFrame(), 4);
  EXPECT_EQ(captionOf(*options->title2), rt::es::toUpperCase(hub.text(2)));
  EXPECT_EQ(zt::holderOf(*options->title2)->currentFrame(), 1);
  EXPECT_EQ(captionOf(*options->title5), rt::es::toUpperCase(hub.text(123)));
  EXPECT_EQ(captionOf(*options->mc5), rt::es::toUpperCase(hub.text(7)));
  EXPECT_EQ(iconOf(*options->mc1), 3);   // music on
  EXPECT_EQ(iconOf(*options->mc2), 5);   // effects on
  EXPECT_EQ(iconOf(*options->mc7), 11);  // the flag of language 1
  EXPECT_EQ(iconOf(*options->mc8), 7);
  EXPECT_EQ(iconOf(*options->mc9), 47);              // vibration off
  EXPECT_EQ(options->checkqual->currentFrame(), 2);  // Low
}

// Each choice as the place handler applies it on its next run.
TEST(OptionsBox, MusicEffectsAndQualityTakeEffectThroughThePlaceHandler) {
  zt::GameHarness game;
  auto options = openFromMainMenu(game);
  ASSERT_TRUE(options);
  auto& hub = game.hub();
  auto musicVolume = [&] { return hub.muzsfx->music_transform->volume; };
  auto effectVolume = [&] { return hub.muzsfx->sfx_transform->volume; };
  game.step();
  EXPECT_EQ(musicVolume(), 0.5);
  EXPECT_EQ(effectVolume(), 1);

  tapButton(game, *options->mc1);
  EXPECT_EQ(hub.noMuz, 2);
  game.step();  // the icon the box wrote shows on the button's next refresh
  EXPECT_EQ(iconOf(*options->mc1), 4);
  EXPECT_EQ(musicVolume(), 0);
  tapButton(game, *options->mc2);
  EXPECT_EQ(hub.noSfx, 2);
  game.step();
  EXPECT_EQ(iconOf(*options->mc2), 6);
  EXPECT_EQ(effectVolume(), 0);
  tapButton(game, *options->mc1);
  tapButton(game, *options->mc2);
  game.step();
  EXPECT_EQ(hub.noMuz, 1);
  EXPECT_EQ(hub.noSfx, 1);
  EXPECT_EQ(iconOf(*options->mc1), 3);
  EXPECT_EQ(musicVolume(), 0.5);
  EXPECT_EQ(effectVolume(), 1);

  // Auto: the frame-rate probe has chosen by now (it waits 150 frames).
  ASSERT_TRUE(hub.fpsrate->autoQuality());
  std::string probed = *hub.fpsrate->autoQuality();
  struct Case {
    std::shared_ptr<shell::LinkButton> button;
    double st_qual;
    std::string quality;
  };
  for (const Case& c :
       {Case{options->mc6.shared(), 3, "high"}, Case{options->mc5.shared(), 2, "medium"},
        Case{options->mc4.shared(), 1, "low"}, Case{options->mc3.shared(), 0, probed}}) {
    SCOPED_TRACE(c.st_qual);
    game.tapOn(*c.button->bt);
    game.step();
    EXPECT_EQ(hub.st_qual, c.st_qual);
    EXPECT_EQ(options->checkqual->currentFrame(), c.st_qual + 1);  // in the same frame
    game.step();
    EXPECT_EQ(game.player().stage()->quality(), c.quality);
  }
}

// The box moves its own parent: in the main menu and in the sub menu alike.
TEST(OptionsBox, LanguageAndBackMoveTheMenuThatHoldsIt) {
  for (bool subMenu : {false, true}) {
    SCOPED_TRACE(subMenu ? "sub menu" : "main menu");
    zt::GameHarness game;
    auto& hub = subMenu ? zt::startNewGame(game) : game.startAtMainMenu();
    rt::MovieClip& menu = subMenu ? static_cast<rt::MovieClip&>(*hub.submenuu) : *hub.menuu;
    game.script([&] { menu.gotoAndStop(3); });
    auto options = zt::shownBox<MenuBox_1copy_21>(game, menu);
    ASSERT_TRUE(options);
    tapButton(game, *options->mc7);
    EXPECT_EQ(menu.currentFrame(), 4);
    auto languages = zt::shownBox<shell::MenuBox_1copy2_27>(game, menu);
    ASSERT_TRUE(languages);
    tapButton(game, *languages->mc[5]);
    EXPECT_EQ(menu.currentFrame(), 3);
    options = zt::shownBox<MenuBox_1copy_21>(game, menu);
    game.step();
    EXPECT_EQ(iconOf(*options->mc7), 16);
    EXPECT_EQ(captionOf(*options->title1), rt::es::toUpperCase(hub.txx(6, 1)));
    tapButton(game, *options->mc8);
    EXPECT_EQ(menu.currentFrame(), 2);
    EXPECT_EQ(hub.gotoPlace, subMenu ? 2 : 1);
  }
}

TEST(VibrationSwitch, HiddenWithoutVibrationShownWithIt) {
  for (bool supported : {false, true}) {
    SCOPED_TRACE(supported);
    zt::GameOptions o;
    o.vibrationSupported = supported;
    zt::GameHarness game(o);
    auto options = openFromMainMenu(game);
    ASSERT_TRUE(options);
    EXPECT_EQ(game.hub().vibrationSupported, supported ? 2 : 1);
    game.step(3);
    EXPECT_EQ(options->title5->visible(), supported);
    EXPECT_EQ(options->mc9->visible(), supported);
    EXPECT_TRUE(options->mc1->visible());
  }
}

class VibrationChoice : public ::testing::Test {
 protected:
  ~VibrationChoice() override { std::filesystem::remove_all(dir); }
  zt::GameOptions options() {
    zt::GameOptions o;
    o.dataDir = dir;
    return o;
  }
  std::filesystem::path dir = zt::makeTempDir();
};

// A tap whose touch down and up arrive in one frame sends the switch to its highlighted frame
// and clicks it; the box sends it back to frame 1 (which starts its variables afresh) and still
// takes the click. The choice is stored at once and is the next run's.
TEST_F(VibrationChoice, EveryTapCountsAndTheChoiceSurvivesARestart) {
  {
    zt::GameHarness game(options());
    auto mc9 = openFromMainMenu(game)->mc9.shared();
    auto& hub = game.hub();
    game.step();
    tapButton(game, *mc9);
    EXPECT_EQ(hub.vibrationOn, 2);
    EXPECT_EQ(zt::storedData(dir)["vibrationOn"], 2);
    game.step(2);  // written by the box's next frame, shown by the button's next refresh
    EXPECT_EQ(iconOf(*mc9), 48);
    EXPECT_EQ(mc9->currentFrame(), 1);

    // Down and up on different frames.
    rt::Point at = mc9->localToGlobal({0, 0});
    game.pressAt(at.x, at.y);
    game.step();
    game.releaseAt(at.x, at.y);
    game.step();
    EXPECT_EQ(hub.vibrationOn, 1);
    EXPECT_EQ(zt::storedData(dir)["vibrationOn"], 1);
    game.step();
    tapButton(game, *mc9);
    game.step();
    EXPECT_EQ(hub.vibrationOn, 2);
    EXPECT_EQ(zt::storedData(dir)["vibrationOn"], 2);
  }
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  EXPECT_EQ(hub.vibrationOn, 2);
  // The logo's vibration of the new run honours it.
  ASSERT_EQ(game.vibration().vibrations().size(), 1u);
  EXPECT_EQ(game.vibration().vibrations()[0], 1500);
}

// Without a stored choice a run starts with vibration off.
TEST_F(VibrationChoice, NoStoredChoiceMeansOff) {
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  EXPECT_EQ(hub.vibrationOn, 1);
  EXPECT_TRUE(game.vibration().vibrations().empty());
}

// The vibration prompt (sub-menu page 19): shown as soon as it is configured, its switch
// stored like the options box's, its play button starting the loading place.
TEST_F(VibrationChoice, ThePromptTogglesAndStartsAFight) {
  zt::GameHarness game(options());
  auto& hub = zt::startNewGame(game);
  game.script([&] { hub.submenuu->gotoAndStop(19); });
  auto prompt =
      std::dynamic_pointer_cast<shell::MenuBox_6copy13_121>(hub.submenuu->getChildByName("boxx"));
  ASSERT_TRUE(prompt);
  EXPECT_FALSE(prompt->visible());
  game.step();
  EXPECT_TRUE(prompt->visible());
  game.step();
  EXPECT_EQ(captionOf(*prompt->title1), rt::es::toUpperCase(hub.text(123)));
  EXPECT_EQ(iconOf(*prompt->mc1), 2);
  EXPECT_EQ(iconOf(*prompt->mc2), 47);

  tapButton(game, *prompt->mc2);
  EXPECT_EQ(hub.vibrationOn, 2);
  EXPECT_EQ(zt::storedData(dir)["vibrationOn"], 2);
  game.step(2);
  EXPECT_EQ(iconOf(*prompt->mc2), 48);

  int effects = zt::soundsNamed(game, "sfx_112");
  tapButton(game, *prompt->mc1);
  EXPECT_EQ(hub.gotoPlace, 3);
  EXPECT_EQ(hub.currentFrame(), 50);
  EXPECT_EQ(zt::soundsNamed(game, "sfx_112"), effects + 1);
}

}  // namespace
