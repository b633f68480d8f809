#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight/effects/oneline/Symbol112_256.h"
#include "runtime/es/Text.h"
#include "runtime/render/StageRenderer.h"
#include "shell/menus/MenuBox_1copy3_276.h"
#include "shell/menus/MenuBox_1copy_21.h"
#include "shell/menus/Symbol34_264.h"
#include "tests/shell/menus/FlowTestSupport.h"
#include "tests/support/game/DrawnBounds.h"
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

// The pause box shown anew for a finger that left at (x, y), as coming back from the options
// box shows it.
std::shared_ptr<Symbol34_264> reopenAt(zt::GameHarness& game, double x, double y) {
  auto& hub = game.hub();
  auto& panel = *zt::overlay(game).panell;
  game.script([&] {
    hub.lastPosiX = x;
    hub.lastPosiY = y;
    panel.gotoAndStop(3);
  });
  game.step();
  game.script([&] { panel.gotoAndStop(2); });
  game.step();
  return zt::shownBox<Symbol34_264>(game, panel);
}

shell::LinkButton& menuButton(const Symbol34_264& box, const char* name) {
  return *box.menuu->child<shell::LinkButton>(name);
}

int panelPage(zt::GameHarness& game) {
  return zt::overlay(game).panell->currentFrame();
}

// The stage box of the pixels `o` draws: the stage drawn with and without it, all but it and its
// parents hidden, over black and over white. A measure of its own, apart from the ink bounds
// (kit::drawnBounds) that the layout reads. Empty when it draws nothing on the stage.
rt::Bounds paintedBounds(rt::Stage& stage, rt::DisplayObject& o) {
  std::vector<rt::DisplayObject*> hidden;
  for (rt::DisplayObject* p = &o; p->parent(); p = p->parent())
    for (const auto& sibling : p->parent()->children())
      if (sibling.get() != p && sibling->visible()) hidden.push_back(sibling.get());
  for (auto* h : hidden) h->setVisible(false);
  rt::StageRenderer renderer;
  renderer.setLayers(rt::StageRenderer::Layers::none);
  std::vector<bool> drawn(static_cast<std::size_t>(800) * 480, false);
  for (std::uint32_t backdrop : {0x000000u, 0xffffffu}) {
    renderer.setBackground(backdrop);
    renderer.drawPicture(stage, 800, 480);
    std::vector<std::uint32_t> with = renderer.picture().pixels;
    o.setVisible(false);
    renderer.drawPicture(stage, 800, 480);
    o.setVisible(true);
    const std::vector<std::uint32_t>& without = renderer.picture().pixels;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if ((with[i] & 0xFFFFFF) != (without[i] & 0xFFFFFF)) drawn[i] = true;
  }
  for (auto* h : hidden) h->setVisible(true);
  rt::Bounds box;
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i]) {
      box.add(static_cast<double>(i % 800), static_cast<double>(i / 800));
      box.add(static_cast<double>(i % 800 + 1), static_cast<double>(i / 800 + 1));
    }
  return box;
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

// Wherever the finger left, the stage's edges and corners included, in every language, from the
// first picture of the box on: the message stands where the box's rule puts it, and its art is
// whole on the stage, on the rule's side of the marker and close to it, clear of the marker's art
// and of the menu's panel (its pixels as drawn), its caption on its plate and its tail aimed at
// the marker's centre.
// A plate not centred on the marker stands against the stage's edge or close beside the panel.
TEST(PauseBox, ItsMessageIsWholeOnTheStageBesideTheMarker) {
  const std::vector<double> xs = {0, 5, 60, 100, 250, 399, 400, 401, 560, 700, 795, 800};
  const std::vector<double> ys = {0, 5, 100, 240, 241, 300, 380, 475, 480};
  constexpr double kNear = 30;       // the most between the message's art and the marker's
  constexpr double kAim = 15;        // how far off the marker's centre the tail may aim
  constexpr double kPanelNear = 20;  // the most between a plate moved aside and the menu's panel
  for (int langue = 1; langue <= 11; ++langue) {
    SCOPED_TRACE(testing::Message() << "language " << langue);
    zt::GameHarness game;
    ASSERT_TRUE(pauseAt(game, 600, 150));
    auto& hub = game.hub();
    game.script([&] { hub.setLangue(langue); });
    std::vector<std::string> faults;
    // The menu's panel as drawn, by where it stands (it takes one of two places).
    std::map<std::pair<double, double>, rt::Bounds> panels;
    for (double y : ys) {
      for (double x : xs) {
        auto box = reopenAt(game, x, y);
        ASSERT_TRUE(box && box->visible());
        auto fault = [&](const std::string& what) {
          faults.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + "): " + what);
        };
        rt::MovieClip& msg = *box->msg;
        const bool above = y > 240;
        if (msg.x() != x || msg.y() != (above ? y - 60 : y + 60) ||
            msg.currentFrame() != (above ? 3 : 1)) {
          fault("the message is not where the rule puts it");
        }
        auto plateArt = msg.getChildByName("plate");
        rt::Bounds art = zt::drawnBounds(msg);
        rt::Bounds plate = plateArt ? zt::drawnBounds(*plateArt) : art;
        rt::Bounds caption = zt::drawnBounds(*msg.getChildByName("title1"));
        rt::Bounds marker = zt::drawnBounds(*box->redCercle);
        if (!zt::onStage(art)) fault("the message is drawn at " + zt::describe(art));
        if (!zt::within(caption, plate)) fault("the caption leaves the plate");
        double gap = above ? marker.minY - art.maxY : art.minY - marker.maxY;
        if (gap < 0) fault(zt::describe(art) + " covers the marker " + zt::describe(marker));
        if (gap > kNear || art.maxX < marker.minX || art.minX > marker.maxX) {
          fault(zt::describe(art) + " is far from the marker " + zt::describe(marker));
        }
        rt::Point menuAt = box->menuu->localToGlobal({0, 0});
        auto [known, fresh] = panels.try_emplace({menuAt.x, menuAt.y});
        if (fresh) known->second = paintedBounds(*game.player().stage(), *box->menuu);
        const rt::Bounds& panel = known->second;
        if (panel.empty) fault("the menu's panel draws nothing");
        if (zt::overlap(art, panel)) fault("the menu and message meet");
        rt::Point centre = box->redCercle->localToGlobal({0, 0});
        bool atEdge = plate.minX <= 4.5 || plate.maxX >= 795.5;
        double fromPanel =
            plate.maxX <= panel.minX ? panel.minX - plate.maxX : plate.minX - panel.maxX;
        if (std::abs(plate.centre().x - centre.x) > 0.5 && !atEdge && fromPanel > kPanelNear) {
          fault(zt::describe(plate) + " is moved off the marker, " + std::to_string(fromPanel) +
                " from the panel " + zt::describe(panel));
        }
        auto tail = msg.getChildByName("tail");
        if (!tail) {
          fault("the message has no tail");
          continue;
        }
        rt::Bounds tailOwn;
        tail->addBounds(rt::Matrix{}, tailOwn);
        rt::Point base = tail->localToGlobal({0, 0});
        rt::Point tip = tail->localToGlobal({0, tailOwn.maxY});
        rt::Bounds aim;
        aim.add(centre.x - kAim, centre.y - kAim);
        aim.add(centre.x + kAim, centre.y + kAim);
        if (plate.contains(tip.x, tip.y) || !zt::rayMeets(base, tip, aim)) {
          fault("the tail from (" + std::to_string(base.x) + ", " + std::to_string(base.y) +
                ") through (" + std::to_string(tip.x) + ", " + std::to_string(tip.y) +
                ") misses the marker");
        }
      }
    }
    std::string first;
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i) first += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first:" << first;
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
