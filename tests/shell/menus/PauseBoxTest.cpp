#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "fight/effects/oneline/Symbol112_256.h"
#include "runtime/es/Text.h"
#include "shell/menus/MenuBox_1copy3_276.h"
#include "shell/menus/MenuBox_1copy_21.h"
#include "shell/menus/Symbol34_264.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/game/FightSupport.h"

namespace {

using shell::Symbol34_264;
using zt::tapButton;

// A fight on `lvl` frozen after the finger left the screen at (x, y): the pause box shown.
std::shared_ptr<Symbol34_264> pauseAt(zt::GameHarness& game, double x, double y, double lvl = 2) {
  auto& hub = zt::startFight(game, lvl);
  zt::holdFinger(game, x, y);
  game.step(2);
  zt::liftFinger(game);
  if (!game.stepUntil([&] { return hub.pausedd == 2; }, 200)) return nullptr;
  return zt::shownBox<Symbol34_264>(game, *zt::overlay(game).panell);
}

shell::LinkButton& menuButton(const Symbol34_264& box, const char* name) {
  return *box.menuu->child<shell::LinkButton>(name);
}

int panelPage(zt::GameHarness& game) {
  return zt::overlay(game).panell->currentFrame();
}

// The marker where the finger left, the menu in the other half, the message beside the marker.
TEST(PauseBox, PlacesItsMenuOppositeTheMarker) {
  struct Case {
    double x, y, menuX, menuY, msgY;
    int msgFrame;
  };
  const std::vector<Case> cases = {{600, 150, 200, 360, 210, 1}, {100, 400, 600, 120, 340, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "finger lifted at " << c.x << ", " << c.y);
    zt::GameHarness game;
    auto box = pauseAt(game, c.x, c.y);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->redCercle->x(), c.x);
    EXPECT_EQ(box->redCercle->y(), c.y);
    EXPECT_EQ(box->menuu->x(), c.menuX);
    EXPECT_EQ(box->menuu->y(), c.menuY);
    EXPECT_EQ(box->msg->x(), c.x);
    EXPECT_EQ(box->msg->y(), c.msgY);
    EXPECT_EQ(box->msg->currentFrame(), c.msgFrame);
    auto& hub = game.hub();
    game.step();
    EXPECT_EQ(zt::captionOf(*box->menuu->child<rt::MovieClip>("title1")),
              rt::es::toUpperCase(hub.text(61)));
    EXPECT_EQ(zt::captionOf(*box->msg->child<rt::MovieClip>("title1")),
              rt::es::toUpperCase(hub.text(62)));
    EXPECT_EQ(zt::iconOf(menuButton(*box, "mc1")), 41);
    EXPECT_EQ(zt::iconOf(menuButton(*box, "mc2")), 1);
    EXPECT_EQ(zt::iconOf(menuButton(*box, "mc3")), 46);
  }
}

// The pad `Symbol112_256` lies under the marker wherever the finger left, the stage's edges and
// corners included: every pad of the box is centred on the marker and drawn before all of the
// marker's own art.
TEST(PauseBox, ItsPadLiesUnderTheMarker) {
  for (const rt::Point lift : std::vector<rt::Point>{
           {450, 300}, {600, 150}, {0, 0}, {800, 480}, {0, 480}, {800, 0}, {400, 240}}) {
    SCOPED_TRACE(testing::Message() << "finger lifted at " << lift.x << ", " << lift.y);
    zt::GameHarness game;
    auto box = pauseAt(game, lift.x, lift.y);
    ASSERT_TRUE(box);
    ASSERT_EQ(box->redCercle->x(), lift.x);
    ASSERT_EQ(box->redCercle->y(), lift.y);
    // The box's objects in drawing order, each with whether it lies in a pad and in the marker.
    struct Drawn {
      const rt::DisplayObject* object;
      bool inPad, inMarker, drawsShapes;
    };
    std::vector<Drawn> drawn;
    std::function<void(const rt::DisplayObject&, bool, bool)> walk =
        [&](const rt::DisplayObject& o, bool inPad, bool inMarker) {
          inPad = inPad || dynamic_cast<const fight::Symbol112_256*>(&o) != nullptr;
          inMarker = inMarker || &o == box->redCercle.get();
          bool drawsShapes = false;
          o.visitShapes([&](const rt::ShapeDesc& shape) { drawsShapes |= !shape.hitOnly; });
          drawn.push_back({&o, inPad, inMarker, drawsShapes});
          o.visitChildren([&](const rt::DisplayObject& c) { walk(c, inPad, inMarker); });
        };
    walk(*box, false, false);
    std::size_t pads = 0, lastPad = 0, firstMarkerArt = drawn.size();
    rt::Point marker = box->redCercle->localToGlobal({0, 0});
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& d = drawn[i];
      if (dynamic_cast<const fight::Symbol112_256*>(d.object)) {
        ++pads;
        rt::Point pad = d.object->localToGlobal({0, 0});
        EXPECT_EQ(pad.x, marker.x);
        EXPECT_EQ(pad.y, marker.y);
      }
      if (d.inPad && d.drawsShapes) lastPad = i;
      if (d.inMarker && !d.inPad && d.drawsShapes) firstMarkerArt = std::min(firstMarkerArt, i);
    }
    EXPECT_EQ(pads, 1U);
    EXPECT_LT(lastPad, firstMarkerArt);
  }
}

// Seven frames in a row within 75 units of the marker resume the fight; 75.1 never does.
TEST(PauseBox, HoldingOnTheMarkerForSevenFramesResumes) {
  struct Case {
    double dx;
    bool resumes;
  };
  for (const auto& c : std::vector<Case>{{0, true}, {75, true}, {75.1, false}}) {
    SCOPED_TRACE(c.dx);
    zt::GameHarness game;
    ASSERT_TRUE(pauseAt(game, 600, 150));
    auto& hub = game.hub();
    zt::holdFinger(game, 600 + c.dx, 150);
    game.step(6);
    EXPECT_EQ(hub.pausedd, 2);
    game.step();
    EXPECT_EQ(hub.pausedd, c.resumes ? 1 : 2);
    EXPECT_EQ(panelPage(game), c.resumes ? 1 : 2);
    game.step(20);
    EXPECT_EQ(hub.pausedd, c.resumes ? 1 : 2);
  }
}

TEST(PauseBox, LiftingStartsTheCountAgain) {
  zt::GameHarness game;
  auto box = pauseAt(game, 600, 150);
  ASSERT_TRUE(box);
  auto& hub = game.hub();
  zt::holdFinger(game, 610, 140);
  game.step(4);
  EXPECT_EQ(box->allVars->timer, 2);
  zt::liftFinger(game);
  game.step(2);
  EXPECT_EQ(box->allVars->timer, 6);
  zt::holdFinger(game, 610, 140);
  game.step(6);
  EXPECT_EQ(hub.pausedd, 2);
  game.step();
  EXPECT_EQ(hub.pausedd, 1);
}

// The items button opens the items page, except on level 4 where it is disabled.
TEST(PauseBox, TheItemsButtonIsDisabledOnLevel4) {
  for (double lvl : {2, 4}) {
    SCOPED_TRACE(lvl);
    zt::GameHarness game;
    auto box = pauseAt(game, 600, 150, lvl);
    ASSERT_TRUE(box);
    game.step();
    EXPECT_EQ(menuButton(*box, "mc1").currentFrame(), lvl == 4 ? 4 : 2);
    tapButton(game, menuButton(*box, "mc1"));
    EXPECT_EQ(panelPage(game), lvl == 4 ? 2 : 11);
  }
}

// Options and back: a new pause box, placed by the same point, counting from 6 again.
TEST(PauseBox, OptionsAndBackGiveANewBox) {
  zt::GameHarness game;
  auto box = pauseAt(game, 100, 400);
  ASSERT_TRUE(box);
  tapButton(game, menuButton(*box, "mc2"));
  EXPECT_EQ(panelPage(game), 3);
  auto& panel = *zt::overlay(game).panell;
  auto options = zt::shownBox<shell::MenuBox_1copy_21>(game, panel);
  ASSERT_TRUE(options);
  tapButton(game, *options->mc8);
  EXPECT_EQ(panelPage(game), 2);
  auto again = zt::shownBox<Symbol34_264>(game, panel);
  ASSERT_TRUE(again);
  EXPECT_NE(again, box);
  EXPECT_EQ(again->redCercle->x(), 100);
  EXPECT_EQ(again->redCercle->y(), 400);
  EXPECT_EQ(again->allVars->timer, 6);
  EXPECT_EQ(game.hub().pausedd, 2);
}

// Quit: "No" returns to the pause box, "Yes" leaves the fight for the sub menu.
TEST(PauseBox, QuitAsksThenLeavesForTheSubMenu) {
  zt::GameHarness game;
  auto box = pauseAt(game, 600, 150);
  ASSERT_TRUE(box);
  auto& panel = *zt::overlay(game).panell;
  tapButton(game, menuButton(*box, "mc3"));
  EXPECT_EQ(panelPage(game), 5);
  auto quit = zt::shownBox<shell::MenuBox_1copy3_276>(game, panel);
  ASSERT_TRUE(quit);
  tapButton(game, *quit->mc2);
  EXPECT_EQ(panelPage(game), 2);
  box = zt::shownBox<Symbol34_264>(game, panel);
  tapButton(game, menuButton(*box, "mc3"));
  quit = zt::shownBox<shell::MenuBox_1copy3_276>(game, panel);
  ASSERT_TRUE(quit);
  tapButton(game, *quit->mc1);
  auto& hub = game.hub();
  EXPECT_EQ(hub.gotoPlace, 2);
  game.step(3);
  EXPECT_EQ(hub.submenuu->currentFrame(), 2);  // the home page: a quit writes no result
  EXPECT_TRUE(game.warningLines().empty());
}

}  // namespace
