#include <gtest/gtest.h>

#include "runtime/display/Mouse.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "tests/support/Harness.h"

namespace {

using Seen = std::vector<std::string>;

// bg covers the left half; lid overlaps its right part on top; btn is a button whose hit area
// (60 x 30) is larger than its up shape (50 x 20); ghost is invisible over everything, with a
// visible child; "Box" holds a small "dot" clip.
const char* kInputMovie = R"({
  "main": "Main",
  "symbols": [
    {"name": "Main", "frames": 1, "children": [
      {"name": "bg", "symbol": "Panel"},
      {"name": "btn", "symbol": "Btn", "x": 100, "y": 100},
      {"name": "lid", "symbol": "Panel", "x": 300},
      {"name": "box", "symbol": "Box", "x": 500, "y": 300},
      {"name": "ghost", "symbol": "Ghost", "visible": false}
    ]},
    {"name": "Panel", "shapes": [{"rect": [0, 0, 400, 480]}]},
    {"name": "Ghost", "shapes": [{"rect": [0, 0, 800, 480]}],
     "children": [{"name": "inner", "symbol": "Panel"}]},
    {"name": "Box", "children": [{"name": "dot", "symbol": "Dot"}]},
    {"name": "Dot", "shapes": [{"ellipse": [0, 0, 20, 20]}]},
    {"name": "Btn", "button": true, "shapes": [
      {"rect": [0, 0, 50, 20], "first": 1, "last": 3},
      {"rect": [0, 0, 60, 30], "first": 4, "last": 4, "hitOnly": true}
    ]}
  ]
})";

class Input : public ::testing::Test {
 protected:
  Input() : h(kInputMovie) {
    root = h.start();
    root->stop();
  }
  // Records "<type> <target> @<currentTarget>" for the types on the object. The listener holds
  // no reference to the object it is on (that would keep both alive).
  void watch(const std::shared_ptr<rt::DisplayObject>& o, const std::vector<std::string>& types) {
    bool onRoot = o == root;
    for (const auto& type : types) {
      o->addEventListener(type, rt::listener(&keys.emplace_back(), [this, onRoot](rt::Event& e) {
                            auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
                            std::string name = target == root.get() ? "root" : target->name();
                            seen.push_back(e.type() + " " + name + (onRoot ? " @root" : ""));
                          }));
    }
  }
  zt::Harness h;
  std::shared_ptr<rt::MovieClip> root;
  std::deque<int> keys;
  Seen seen;
};

TEST_F(Input, DownGoesToTheTopmostVisibleObjectAndBubblesToTheMainTimeline) {
  struct Case {
    double x, y;
    const char* target;
  };
  std::vector<Case> cases = {
      {10, 10, "bg"},     // the invisible ghost and its child neither receive nor block
      {350, 10, "lid"},   // lid is above bg
      {105, 105, "btn"},  // the button's hit area
      {155, 125, "btn"},  // outside its up shape, inside its hit area
      {165, 105, "bg"},  {510, 310, "dot"},  // the child clip inside box
      {750, 10, "root"},                     // empty stage: the main timeline itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    seen.clear();
    zt::Harness fresh(kInputMovie);
    root = fresh.start();
    for (const char* n : {"bg", "btn", "lid"}) watch(root->child(n), {"mouseDown"});
    watch(root->child<rt::MovieClip>("box")->child("dot"), {"mouseDown"});
    watch(root, {"mouseDown"});
    fresh.player().pointerDown(c.x, c.y);
    fresh.step();
    std::string target = c.target;
    Seen expected;
    if (target != "root") expected.push_back("mouseDown " + target);
    expected.push_back("mouseDown " + target + " @root");
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(Input, MouseChildrenAndMouseEnabledMoveTheTarget) {
  auto box = root->child<rt::MovieClip>("box");
  auto bg = root->child<rt::MovieClip>("bg");
  watch(root, {"mouseDown"});
  box->setMouseChildren(false);
  bg->setMouseEnabled(false);
  h.player().pointerDown(510, 310);
  h.player().pointerDown(10, 10);
  h.step();
  EXPECT_EQ(seen, (Seen{"mouseDown box @root", "mouseDown root @root"}));
}

TEST_F(Input, ClickNeedsTheSameTargetUnderDownAndUp) {
  struct Case {
    double downX, upX;
    Seen clicks;
  };
  std::vector<Case> cases = {
      {10, 10, {"click bg @root"}},
      {10, 20, {"click bg @root"}},
      {10, 350, {}},
      {750, 760, {"click root @root"}},  // empty stage both times
      {750, 10, {}},
  };
  watch(root, {"click"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.downX);
    seen.clear();
    if (c.downX == c.upX) {
      h.tap(c.downX, 10);
    } else {
      h.player().pointerDown(c.downX, 10);
      h.step();
      h.player().pointerUp(c.upX, 10);
      h.step();
    }
    EXPECT_EQ(seen, c.clicks);
  }
}

TEST_F(Input, RollOverAndOutFollowThePointerAndDriveButtonStates) {
  auto btn = root->child<rt::SimpleButton>("btn");
  watch(btn, {"rollOver", "rollOut"});
  watch(root->child("bg"), {"rollOver", "rollOut"});
  watch(h.stage(), {"mouseMove"});
  h.player().pointerMove(750, 10);  // nothing under it
  h.step();
  EXPECT_EQ(seen, (Seen{"mouseMove root"}));
  seen.clear();
  h.player().pointerMove(110, 110);
  h.step();
  EXPECT_EQ(seen, (Seen{"rollOver btn", "mouseMove btn"}));
  EXPECT_EQ(btn->state(), rt::SimpleButton::State::over);
  h.player().pointerDown(110, 110);
  h.step();
  EXPECT_EQ(btn->state(), rt::SimpleButton::State::down);
  seen.clear();
  h.player().pointerMove(20, 20);
  h.step();
  EXPECT_EQ(seen, (Seen{"rollOut btn", "rollOver bg", "mouseMove bg"}));
  EXPECT_EQ(btn->state(), rt::SimpleButton::State::up);
  // Shapes shown follow the state: the over frame shows the 50 x 20 rectangle.
  EXPECT_EQ(btn->width(), 50);
}

TEST_F(Input, InputIsQueuedUntilTheNextTickAndComesBeforeTimelinesAndEnterFrame) {
  watch(root, {"mouseDown", "enterFrame"});
  h.player().pointerDown(10, 10);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(h.player().pointerPosition().x, 0);
  h.step();
  EXPECT_EQ(seen, (Seen{"mouseDown bg @root", "enterFrame root @root"}));
  // The pointer keeps its position after the touch ends.
  h.player().pointerUp(40, 30);
  h.step();
  EXPECT_EQ(root->child("bg")->mouseX(), 40);
  EXPECT_EQ(root->child("lid")->mouseX(), -260);
}

TEST_F(Input, KeysGoToTheFocusAndBubbleToTheStage) {
  std::vector<double> codes;
  int k1 = 0, k2 = 0;
  h.stage()->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::listener(&k1, [&](rt::Event& e) {
                                codes.push_back(static_cast<rt::KeyboardEvent&>(e).keyCode);
                              }));
  h.player().keyDown(84);
  h.step();
  auto lid = root->child("lid");
  lid->addEventListener(rt::KeyboardEvent::KEY_DOWN,
                        rt::listener(&k2, [&](rt::Event&) { codes.push_back(-1); }));
  h.stage()->setFocus(lid);
  h.player().keyDown(49);
  h.step();
  EXPECT_EQ(codes, (std::vector<double>{84, -1, 49}));
}

TEST_F(Input, StageQualityAndMouse) {
  struct Case {
    const char* written;
    const char* stored;
  };
  for (auto [written, stored] : std::vector<Case>{{"low", "low"},
                                                  {"MEDIUM", "medium"},
                                                  {"High", "high"},
                                                  {"best", "best"},
                                                  {"ultra", "best"}}) {
    h.stage()->setQuality(written);
    EXPECT_EQ(h.stage()->quality(), stored) << written;
  }
  EXPECT_TRUE(h.log().contains("ignored the stage quality \"ultra\""));
  EXPECT_EQ(h.stage()->stageWidth(), 800);
  EXPECT_EQ(h.stage()->stageHeight(), 480);
  rt::Mouse::show();
}

}  // namespace
