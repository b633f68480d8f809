/*
 * Tests the menu label and button clips, mounted on the hub once start-up reaches the logo. It
 * covers the captions of the two label kinds (style, case and icon) and the refresh that writes
 * their variables back every frame. It also covers the link buttons' taps, rollover, disabled
 * frame and single click report, the item slot, the page button that turns its menu to page 14,
 * and the level banner. Each test mounts a clip with zt::mount at a stage position and writes its
 * vars through game.script. It then steps ticks and reads the holder's frame and the caption
 * through holderOf and captionOf. Taps and pointer moves use the mount position, so they land on
 * the mounted clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Box.h"
#include "runtime/es/Text.h"
#include "runtime/net/Navigate.h"
#include "shell/menus/MainBt_1_8.h"
#include "shell/menus/MainBt_2_4.h"
#include "shell/menus/MainBt_6_29.h"
#include "shell/menus/Symbol13_261.h"
#include "shell/menus/Symbol173_63.h"
#include "shell/menus/Symbol40_106.h"
#include "tests/shell/menus/MenuTestSupport.h"

namespace {

using zt::captionOf;
using zt::holderOf;

// One row of the caption table; NaN in textSize or upperCase means the variable is left unwritten,
// so the label's own default applies.
struct CaptionCase {
  const char* name;
  bool keepsCase;  // MainBt_6_29 instead of MainBt_2_4
  std::string txx;
  double textSize;  // NaN: not written
  double upperCase;
  double iconn;
  int holderFrame;
  std::string shown;
  int iconFrame;  // frame of boxx1.boxx, 0 when no icon shows
};

// The caption table: style, icon, upper case and the defaults of each label kind.
TEST(Captions, ShowWhatTheOwnerWrote) {
  // Rows compare the two kinds: MainBt_2_4 upper-cases unless upperCase is 1, and MainBt_6_29
  // keeps case unless upperCase is 2. textSize picks the holder's frame (4 gives frame 4), and an
  // icon sets the holder to 21 or 11 by kind, with the icon on frame iconn.
  const double unset = rt::NaN;
  std::vector<CaptionCase> cases = {
      {"nothing written", false, "", unset, unset, 0, 1, "", 0},
      {"upper case by default", false, "Continue", unset, unset, 0, 1, "CONTINUE", 0},
      {"as written on request", false, "Continue", unset, 1, 0, 1, "Continue", 0},
      {"keeps case by default", true, "Continue", unset, unset, 0, 1, "Continue", 0},
      {"capitals on request", true, "Continue", unset, 2, 0, 1, "CONTINUE", 0},
      {"style 4", false, "Language", 4, unset, 0, 4, "LANGUAGE", 0},
      {"style 12", false, "Other games", 12, unset, 0, 12, "OTHER GAMES", 0},
      {"full case mapping", false, "straße ﬁn", unset, unset, 0, 1, "STRASSE FIN", 0},
      {"cyrillic", false, "Продолжить", 2, unset, 0, 2, "ПРОДОЛЖИТЬ", 0},
      {"scripts without case", false, "続ける", unset, unset, 0, 1, "続ける", 0},
      {"icon", false, "Continue", 3, unset, 7, 21, "(none)", 7},
      {"icon of the keeping label", true, "", unset, unset, 3, 11, "(none)", 3},
  };
  // One harness serves every row; each label is removed at the end of its row, so the next row
  // mounts a fresh one.
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<shell::LabelClip> label;
    if (c.keepsCase) {
      label = zt::mount<shell::MainBt_6_29>(game, hub, 100, 100);
    } else {
      label = zt::mount<shell::MainBt_2_4>(game, hub, 100, 100);
    }
    game.script([&] {
      auto& vars = label->vars();
      vars.txx = c.txx;
      // x == x is false only for NaN, so unset fields are skipped.
      if (c.textSize == c.textSize) vars.textSize = c.textSize;
      if (c.upperCase == c.upperCase) vars.upperCase = c.upperCase;
      vars.iconn = c.iconn;
    });
    // Two steps leave the label stopped on frame 2, where the caption has been applied.
    game.step(2);
    EXPECT_EQ(label->currentFrame(), 2);
    EXPECT_FALSE(label->isPlaying());
    EXPECT_EQ(holderOf(*label)->currentFrame(), c.holderFrame);
    EXPECT_EQ(captionOf(*label), c.shown);
    // The icon's frame is checked only in rows with an icon (iconFrame not 0).
    if (c.iconFrame) {
      EXPECT_EQ(holderOf(*label)->child<rt::MovieClip>("boxx")->currentFrame(), c.iconFrame);
    }
    game.script([&] { hub.removeChild(label); });
  }
}

TEST(Captions, FollowLaterWritesAndForgetVariablesOffTheStage) {
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  auto button = zt::mount<shell::MainBt_1_8>(game, hub, 150, 400);
  // A later write of txx shows on the next step, with no re-mount needed.
  game.script([&] { button->vars().txx = "Yes"; });
  game.step();
  EXPECT_EQ(captionOf(*button), "YES");
  game.script([&] { button->vars().txx = "No"; });
  game.step();
  EXPECT_EQ(captionOf(*button), "NO");

  // Once the button is off the stage, its next prog drops allVars and removes its own ENTER_FRAME
  // listener; the cast names the LinkButton base so the lookup matches LinkButton::prog.
  game.script([&] { hub.removeChild(button); });
  game.step();
  EXPECT_FALSE(button->allVars.has_value());
  EXPECT_FALSE(button->hasListener(rt::Event::ENTER_FRAME,
                                   static_cast<shell::LinkButton*>(button.get()),
                                   &shell::LinkButton::prog));
}

// The refresh skips its work while nothing changed, yet still puts back every frame what
// something else changed under the same variables: the field's text, the holder's frame, the
// icon's frame, a holder set playing.
TEST(Captions, PutBackWhatOthersChangedUnderTheSameVariables) {
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  auto label = zt::mount<shell::MainBt_2_4>(game, hub, 100, 100);
  game.script([&] { label->vars().txx = "Yes"; });
  game.step(3);
  ASSERT_EQ(captionOf(*label), "YES");

  // Each change made from outside is undone on the next step: the field's text goes back to "YES",
  // the holder goes from frame 4 back to 1 (no textSize was written), and a holder set playing is
  // stopped again.
  game.script([&] { holderOf(*label)->child<rt::TextField>("txx1")->setText("other"); });
  game.step();
  EXPECT_EQ(captionOf(*label), "YES");
  game.script([&] { holderOf(*label)->gotoAndStop(4); });
  game.step();
  EXPECT_EQ(holderOf(*label)->currentFrame(), 1);
  EXPECT_EQ(captionOf(*label), "YES");
  game.script([&] { holderOf(*label)->play(); });
  game.step();
  EXPECT_FALSE(holderOf(*label)->isPlaying());
  EXPECT_EQ(holderOf(*label)->currentFrame(), 1);

  // iconn 7 puts the holder on 21 and the icon on 7; moving the icon to frame 2 is undone the next
  // step.
  game.script([&] { label->vars().iconn = 7; });
  game.step(2);
  auto icon = holderOf(*label)->child<rt::MovieClip>("boxx");
  ASSERT_EQ(icon->currentFrame(), 7);
  game.script([&] { icon->gotoAndStop(2); });
  game.step();
  EXPECT_EQ(icon->currentFrame(), 7);
  EXPECT_EQ(holderOf(*label)->currentFrame(), 21);
}

// Bad bytes in a caption never stop the refresh: they show as written, logged once.
TEST(Captions, InvalidUtf8ShowsAsWritten) {
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  auto label = zt::mount<shell::MainBt_2_4>(game, hub, 100, 100);
  // Bytes 0xff and 0xfe are never valid in UTF-8; across five refreshes the caption keeps them and
  // the warning is logged once, not once per frame.
  const std::string bad = "ab\xff\xfe";
  game.script([&] { label->vars().txx = bad; });
  game.step(5);
  EXPECT_EQ(captionOf(*label), bad);
  int warnings = 0;
  for (const auto& line : game.warningLines()) warnings += line.find("UTF-8") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

// Each test starts with a MainBt_1_8 at 150, 400 that has rested on frame 2 after two steps; tap()
// hits that point and runs one tick.
class LinkButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    hub = &zt::startToLogo(game);
    button = zt::mount<shell::MainBt_1_8>(game, *hub, 150, 400);
    game.step(2);
  }
  void tap() {
    game.tapAt(150, 400);
    game.step();
  }

  zt::GameHarness game;
  shell::MainTimeline* hub = nullptr;
  std::shared_ptr<shell::MainBt_1_8> button;
};

TEST_F(LinkButtons, ClickWithoutLinkOpensNothing) {
  // The defaults are dalink 1 and the placeholder URL: a tap sets act to 2 but opens no link.
  EXPECT_EQ(button->vars().dalink, 1);
  EXPECT_EQ(button->url.url, shell::LinkButton::kPlaceholderUrl);
  tap();
  EXPECT_EQ(button->vars().act, 2);
  EXPECT_TRUE(rt::openedLinks().empty());
}

TEST_F(LinkButtons, ClickWithLinkOpensItInANewWindow) {
  // With dalink 2 and a web URL, one tap opens the link once, in "_blank".
  game.script([&] {
    button->vars().dalink = 2;
    button->url = rt::URLRequest("https://games.vornak.invalid/list");
  });
  tap();
  EXPECT_EQ(button->vars().act, 2);
  ASSERT_EQ(rt::openedLinks().size(), 1u);
  EXPECT_EQ(rt::openedLinks()[0].url, "https://games.vornak.invalid/list");
  EXPECT_EQ(rt::openedLinks()[0].window, "_blank");
}

// A URL with a scheme that is not web is refused and logged, yet the tap still sets act to 2.
TEST_F(LinkButtons, LinkThatIsNotWebIsRefusedWithALogLine) {
  game.script([&] {
    button->vars().dalink = 2;
    button->url = rt::URLRequest("file:///etc/passwd");
  });
  tap();
  EXPECT_EQ(button->vars().act, 2);
  EXPECT_TRUE(rt::openedLinks().empty());
  EXPECT_TRUE(game.log().contains("navigateToURL refused"));
}

// Pointer over the button shows frame 3; pointer away returns it to frame 2.
TEST_F(LinkButtons, RollOverLightsAndRollOutDims) {
  game.player().pointerMove(150, 400);
  game.step();
  EXPECT_EQ(button->currentFrame(), 3);
  game.player().pointerMove(700, 50);
  game.step();
  EXPECT_EQ(button->currentFrame(), 2);
}

// On frame 4 rollover, tap and roll-out change nothing: the frame stays 4, act stays 1 and nothing
// opens, even with dalink 2.
TEST_F(LinkButtons, DisabledButtonIgnoresTouches) {
  game.script([&] {
    button->gotoAndStop(4);
    button->vars().dalink = 2;
  });
  game.player().pointerMove(150, 400);
  game.step();
  EXPECT_EQ(button->currentFrame(), 4);
  tap();
  game.player().pointerMove(700, 50);
  game.step();
  EXPECT_EQ(button->currentFrame(), 4);
  EXPECT_EQ(button->vars().act, 1);
  EXPECT_TRUE(rt::openedLinks().empty());
}

// Two clicks before the owner's next poll are one report.
TEST_F(LinkButtons, TwoClicksInOneFrameAreOneReport) {
  // Both taps arrive before one step. The first kit::clicked reports and puts act back to 1, so
  // the second poll reports nothing.
  game.tapAt(150, 400);
  game.tapAt(150, 400);
  game.step();
  int reports = 0;
  game.script([&] { reports += kit::clicked(*button); });
  game.script([&] { reports += kit::clicked(*button); });
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(button->vars().act, 1);
}

TEST(ItemSlot, EveryClickReportsWhateverItsFrame) {
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  auto slot = zt::mount<shell::Symbol40_106>(game, hub, 150, 400);
  game.step();
  EXPECT_FALSE(slot->isPlaying());
  // On either frame, act is reset to 1 before the tap, and each tap sets it to 2 again.
  for (int frame : {1, 2}) {
    game.script([&] {
      slot->gotoAndStop(frame);
      slot->vars().act = 1;
    });
    game.tapAt(150, 400);
    game.step();
    EXPECT_EQ(slot->vars().act, 2) << "frame " << frame;
  }
}

TEST(PageButton, SendsTheMenuAboveItsBoxToPage14) {
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  // The menu is a ButtonIcons clip stopped on frame 2, with a plain box clip inside it; the button
  // is mounted in the box, so the menu is the box's parent.
  std::shared_ptr<rt::MovieClip> menu;
  std::shared_ptr<rt::MovieClip> box;
  game.script([&] {
    menu = std::static_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("ButtonIcons"));
    menu->gotoAndStop(2);
    hub.addChild(menu);
    box = std::make_shared<rt::MovieClip>();
    menu->addChild(box);
  });
  auto button = zt::mount<shell::Symbol173_63>(game, *box, 150, 400);
  game.player().pointerMove(150, 400);
  game.step();
  EXPECT_EQ(button->child<rt::MovieClip>("fx")->currentFrame(), 2);
  game.tapAt(150, 400);
  game.step();
  // The tap turns the box's parent to frame 14 and leaves it stopped there.
  EXPECT_EQ(menu->currentFrame(), 14);
  EXPECT_FALSE(menu->isPlaying());
}

// The light rests unlit until the pointer comes, lit while it stays, unlit again once it left.
TEST(PageButton, ItsLightRestsWhereThePointerSendsIt) {
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  auto button = zt::mount<shell::Symbol173_63>(game, hub, 150, 400);
  auto& light = *button->child<rt::MovieClip>("fx");
  // Steps the given number of ticks and records the light's frame after each one.
  auto framesOver = [&](int ticks) {
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i) {
      game.step();
      frames.push_back(light.currentFrame());
    }
    return frames;
  };
  // Frames stay constant within each phase: the light rests instead of playing on.
  EXPECT_EQ(framesOver(3), (std::vector<int>{1, 1, 1}));
  game.player().pointerMove(150, 400);
  EXPECT_EQ(framesOver(3), (std::vector<int>{2, 2, 2}));
  game.player().pointerMove(600, 40);
  EXPECT_EQ(framesOver(3), (std::vector<int>{1, 1, 1}));
}

// The closing sequence's name is empty: the banner shows it without its plate.
TEST(Banner, ShowsTheLevelNameFromFrame2To149) {
  struct Case {
    double lvl;
    double langue;
    std::string shown;
  };
  zt::GameHarness game;
  auto& hub = zt::startToLogo(game);
  for (const Case& c : {Case{3, 1, ""}, Case{8, 1, ""}, Case{1, 6, ""}}) {
    // The expected caption is entry 50 + lvl in the given language, upper-cased; for lvl 3,
    // language 1 that is txx(1, 53).
    std::string expected = rt::es::toUpperCase(hub.txx(c.langue, 50 + c.lvl));
    SCOPED_TRACE("lvl " + std::to_string(c.lvl) + " language " + std::to_string(c.langue));
    game.script([&] {
      hub.lvl = c.lvl;
      hub.langue = c.langue;
    });
    auto banner = zt::mount<shell::Symbol13_261>(game, hub, 400, 100);
    // The banner is hidden on frame 1, shown from frame 2 with the title holder on frame 4, still
    // shown on 149 after 147 more steps, then hidden on 150, where it stays.
    EXPECT_FALSE(banner->visible());
    game.step();
    EXPECT_EQ(banner->currentFrame(), 2);
    EXPECT_TRUE(banner->visible());
    auto title = banner->child<shell::LabelClip>("title1");
    EXPECT_EQ(holderOf(*title)->currentFrame(), 4);
    EXPECT_EQ(captionOf(*title), expected);
    EXPECT_EQ(banner->plate->visible(), !expected.empty());  // no plate under an empty name
    game.step(147);
    EXPECT_EQ(banner->currentFrame(), 149);
    EXPECT_TRUE(banner->visible());
    game.step();
    EXPECT_EQ(banner->currentFrame(), 150);
    EXPECT_FALSE(banner->visible());
    game.step();
    EXPECT_EQ(banner->currentFrame(), 150);
    game.script([&] { hub.removeChild(banner); });
  }
  // Entry 58 is lvl 8's name (50 + 8), empty in language 1, so that row shows the banner without
  // its plate.
  EXPECT_EQ(hub.txx(1, 58), "");
}

}  // namespace
