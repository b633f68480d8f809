#include <gtest/gtest.h>

#include "runtime/display/TextField.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/RegisterMenus.h"
#include "tests/support/Harness.h"

namespace {

// A main box on a menu page, with or without its options button.
std::string menuWithMainBox(bool withOptionsButton) {
  std::string buttons = R"({"name": "mc1", "symbol": "MainBt_4_24"},
                           {"name": "mc2", "symbol": "MainBt_4_24"},
                           {"name": "mc4", "symbol": "MainBt_4_24"})";
  if (withOptionsButton) buttons += R"(, {"name": "mc3", "symbol": "MainBt_4_24"})";
  return R"({"main": "Root", "symbols": [
    {"name": "Root", "children": [{"name": "menu", "symbol": "Menu"}]},
    {"name": "Menu", "frames": 3, "children": [{"name": "boxx", "symbol": "MenuBox_1_15", "last": 2}]},
    {"name": "MenuBox_1_15", "class": "MenuBox_1_15", "frames": 2, "children": [)" +
         buttons + R"(]},
    {"name": "MainBt_4_24", "class": "MainBt_4_24", "frames": 4,
     "children": [{"name": "boxx1", "symbol": "Holder"}, {"name": "bt", "symbol": "Area"}]},
    {"name": "Area", "button": true,
     "shapes": [{"rect": [-10, -10, 20, 20], "hitOnly": true, "first": 4, "last": 4}]},
    {"name": "Icons", "frames": 40},
    {"name": "Holder", "frames": 21,
     "children": [{"name": "boxx", "symbol": "Icons", "first": 21, "last": 21}],
     "texts": [{"name": "txx1", "first": 1, "last": 1}]}
  ]})";
}

std::shared_ptr<shell::MenuBox_1_15> startBox(zt::Harness& game) {
  shell::registerMenuClasses(game.classes());
  auto root = game.start();
  auto menu = root->child<rt::MovieClip>("menu");
  menu->stop();
  return menu->child<shell::MenuBox_1_15>("boxx");
}

TEST(BoxPattern, HiddenOnFrameOneOpenAndShownFromItsFirstProg) {
  zt::Harness game(menuWithMainBox(true));
  auto box = startBox(game);
  EXPECT_FALSE(box->visible());
  EXPECT_FALSE(box->allVars.has_value());
  game.step();
  EXPECT_EQ(box->currentFrame(), 2);
  EXPECT_FALSE(box->isPlaying());
  EXPECT_TRUE(box->allVars.has_value());
  EXPECT_TRUE(box->hasListener(rt::Event::ENTER_FRAME, box.get(), &shell::MenuBox_1_15::prog));
  EXPECT_EQ(box->mc2->vars().iconn, 2);
  EXPECT_EQ(box->mc3->vars().iconn, 1);
}

// A missing child ends frame 2 where it is needed: the box stays hidden, without allVars and
// prog, and its timeline plays on (each pass through frame 2 ends the same way).
TEST(BoxPattern, AMissingChildLeavesTheBoxHiddenWithoutProg) {
  zt::Harness game(menuWithMainBox(false));
  auto box = startBox(game);
  game.step(5);
  EXPECT_FALSE(box->visible());
  EXPECT_FALSE(box->allVars.has_value());
  EXPECT_TRUE(box->isPlaying());
  EXPECT_FALSE(box->hasListener(rt::Event::ENTER_FRAME, box.get(), &shell::MenuBox_1_15::prog));
  EXPECT_EQ(box->mc2->vars().iconn, 2);  // written before the missing one
}

// Leaving the page removes the box; its next prog drops allVars and unregisters itself.
TEST(BoxPattern, OffTheStageTheBoxForgetsItsVariables) {
  zt::Harness game(menuWithMainBox(true));
  auto box = startBox(game);
  game.step(2);
  auto menu = game.root()->child<rt::MovieClip>("menu");
  menu->gotoAndStop(3);
  EXPECT_TRUE(box->allVars.has_value());
  game.step();
  EXPECT_FALSE(box->allVars.has_value());
  EXPECT_FALSE(box->hasListener(rt::Event::ENTER_FRAME, box.get(), &shell::MenuBox_1_15::prog));
}

}  // namespace
