/*
 * Exercises the runtime's display list through a harness that loads a small JSON movie and starts
 * its main timeline. The tests cover property writes that ignore NaN and wrap rotation, and stage
 * and root links that exist only while an ancestor is attached. They also cover child operations
 * that throw ScriptAbort on misuse, point hit tests through nested transforms, ink bounds against
 * full bounds, local mouse coordinates, and width and height derived from shapes and scale. gtest
 * builds a fresh fixture for each test, so each one starts from a newly started main timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Number.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "tests/support/Harness.h"

namespace {

// "Art": a 40 x 20 rectangle on frame 1 and a circle of radius 10 at (50, 50) on frame 2.
// "Hit": only a hit-only triangle.
const char* kDisplayListMovie = R"({
  "main": "Main",
  "symbols": [
    {"name": "Main", "frames": 1},
    {"name": "Art", "frames": 2, "shapes": [
      {"rect": [0, 0, 40, 20], "color": "#ff0000", "first": 1, "last": 1},
      {"ellipse": [40, 40, 20, 20], "color": "#00ff00", "first": 2, "last": 2}
    ]},
    {"name": "Hit", "frames": 1, "shapes": [
      {"polygon": [[0, 0], [100, 0], [0, 100]], "hitOnly": true}
    ]},
    {"name": "Clear", "frames": 1, "shapes": [
      {"rect": [0, 0, 10, 10], "color": "#ff0000", "alpha": 0},
      {"rect": [0, 0, 10, 10], "fill": false, "stroke": "#ff0000", "strokeWidth": 2, "strokeAlpha": 0}
    ]},
    {"name": "Outline", "frames": 1, "shapes": [
      {"rect": [0, 0, 10, 10], "fill": false, "stroke": "#ff0000", "strokeWidth": 2}
    ]}
  ]
})";

class DisplayList : public ::testing::Test {
 protected:
  // root is the running main timeline; adding an object under it puts the object on the stage,
  // which several tests toggle by adding and removing.
  DisplayList() : h(kDisplayListMovie) { root = h.start(); }
  std::shared_ptr<rt::MovieClip> art() {
    // Each call makes a new, unattached instance of the two-frame Art symbol; dynamic_pointer_cast
    // gives the MovieClip interface and yields null if the instance is not a clip.
    return std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("Art"));
  }
  zt::Harness h;
  std::shared_ptr<rt::MovieClip> root;
};

TEST_F(DisplayList, NaNWritesAreIgnoredAndLogged) {
  auto o = std::make_shared<rt::Sprite>();
  using Setter = void (rt::DisplayObject::*)(double);
  using Getter = double (rt::DisplayObject::*)() const;
  struct Case {
    const char* name;
    Setter set;
    Getter get;
  };
  // Setter and getter are held as member pointers so that one loop checks all five properties: a
  // NaN written after 0.3 must leave 0.3 stored and log a line naming the property.
  std::vector<Case> cases = {
      {"x", &rt::DisplayObject::setX, &rt::DisplayObject::x},
      {"y", &rt::DisplayObject::setY, &rt::DisplayObject::y},
      {"scaleX", &rt::DisplayObject::setScaleX, &rt::DisplayObject::scaleX},
      {"scaleY", &rt::DisplayObject::setScaleY, &rt::DisplayObject::scaleY},
      {"rotation", &rt::DisplayObject::setRotation, &rt::DisplayObject::rotation}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ((*o).*c.set)(0.3);
    ((*o).*c.set)(rt::NaN);
    EXPECT_DOUBLE_EQ(((*o).*c.get)(), 0.3);  // stored exactly, NaN ignored
    EXPECT_TRUE(h.log().contains(std::string("ignored NaN written to ") + c.name));
  }
}

TEST_F(DisplayList, RotationIsNormalised) {
  struct Case {
    double written, stored;
  };
  // Stored rotation lies in (-180, 180]: 190 wraps to 190 - 360 = -170, -180 becomes +180, 540
  // drops one turn to 180, and 720.25 drops two turns to 0.25.
  for (auto [written, stored] : std::vector<Case>{{90, 90},
                                                  {180, 180},
                                                  {190, -170},
                                                  {-180, 180},
                                                  {-190, 170},
                                                  {540, 180},
                                                  {360, 0},
                                                  {-45.5, -45.5},
                                                  {720.25, 0.25}}) {
    auto o = std::make_shared<rt::Shape>();
    o->setRotation(written);
    EXPECT_DOUBLE_EQ(o->rotation(), stored) << "written " << written;
  }
  // An infinite write leaves the previous 30 in place.
  auto o = std::make_shared<rt::Shape>();
  o->setRotation(30);
  o->setRotation(INFINITY);
  EXPECT_EQ(o->rotation(), 30);
}

TEST_F(DisplayList, RootAndStageOnlyWhileOnTheStage) {
  auto clip = art();
  auto inner = art();
  clip->addChild(inner);
  // inner sits under clip, which has no parent, so stage() and root() are null and rootAs throws
  // instead of returning null.
  EXPECT_EQ(inner->stage(), nullptr);
  EXPECT_EQ(inner->root(), nullptr);
  EXPECT_THROW(inner->rootAs<rt::MovieClip>(), rt::ScriptAbort);

  // Attaching clip gives its whole subtree stage and root links, not only the clip added directly.
  root->addChild(clip);
  EXPECT_EQ(inner->stage(), h.stage().get());
  EXPECT_EQ(inner->root(), root);
  EXPECT_EQ(inner->rootAs<rt::MovieClip>(), root);
  EXPECT_EQ(inner->parentAs<rt::MovieClip>(), clip);

  // Removing clip clears inner's root, but inner's parent link inside the detached subtree is
  // kept.
  root->removeChild(clip);
  EXPECT_EQ(inner->root(), nullptr);
  EXPECT_EQ(inner->parent(), clip.get());  // the subtree stays whole
}

TEST_F(DisplayList, StageEventsOnAddAndRemove) {
  auto clip = art();
  auto inner = art();
  clip->addChild(inner);
  std::vector<std::string> seen;
  int k1, k2;
  // The listeners sit on a grandchild, so they fire only when its ancestor clip joins or leaves
  // the stage.
  inner->addEventListener(rt::Event::ADDED_TO_STAGE,
                          rt::listener(&k1, [&](rt::Event&) { seen.push_back("added"); }));
  inner->addEventListener(rt::Event::REMOVED_FROM_STAGE,
                          rt::listener(&k2, [&](rt::Event&) { seen.push_back("removed"); }));
  root->addChild(clip);
  root->addChild(clip);  // a move within the parent: no events
  root->removeChild(clip);
  // Exactly one of each event, so re-adding a clip already under root raised no second added
  // event.
  EXPECT_EQ(seen, (std::vector<std::string>{"added", "removed"}));
}

TEST_F(DisplayList, ChildOperations) {
  auto a = std::make_shared<rt::Sprite>();
  auto b = std::make_shared<rt::Sprite>();
  auto c = std::make_shared<rt::Shape>();
  a->setName("a");
  b->setName("b");
  root->addChild(a);
  // Index 0 puts b below a. Index 99 is past the end, so c lands on top at index 2.
  root->addChildAt(b, 0);
  root->addChildAt(c, 99);  // clamped to the top
  EXPECT_EQ(root->getChildAt(0), b);
  EXPECT_EQ(root->getChildAt(2), c);
  // A NaN index gives null rather than throwing.
  EXPECT_EQ(root->getChildAt(rt::NaN), nullptr);

  a->addChild(c);  // taken from its old parent
  // Moving c out of root leaves a and b behind; contains still finds c, because it searches
  // descendants and not only direct children.
  EXPECT_EQ(root->numChildren(), 2);
  EXPECT_EQ(c->parent(), a.get());
  EXPECT_TRUE(root->contains(c.get()));

  // child<T> throws ScriptAbort both for a wrong type and for a missing name, while getChildByName
  // returns null for a missing name.
  EXPECT_EQ(root->child<rt::Sprite>("a"), a);
  EXPECT_THROW(root->child<rt::MovieClip>("a"), rt::ScriptAbort);  // wrong kind
  EXPECT_THROW(root->child("zz"), rt::ScriptAbort);
  EXPECT_EQ(root->getChildByName("zz"), nullptr);
  EXPECT_THROW(root->removeChild(c), rt::ScriptAbort);  // not a direct child
  EXPECT_THROW(a->addChild(a), rt::ScriptAbort);
  EXPECT_THROW(c->parentAs<rt::MovieClip>(), rt::ScriptAbort);
}

// Outer at (100, 50) scaled 2; inner at (10, 0) in it, turned 90 degrees; the inner art is the
// 40 x 20 rectangle. A local point (u, v) of inner is at stage (100 + 2 (10 - v), 50 + 2 u).
TEST_F(DisplayList, HitTestThroughNestedTransforms) {
  auto outer = std::make_shared<rt::Sprite>();
  outer->setX(100);
  outer->setY(50);
  outer->setScaleX(2);
  outer->setScaleY(2);
  auto inner = art();
  inner->setX(10);
  inner->setRotation(90);
  inner->setVisible(false);  // visibility and alpha do not matter
  inner->setAlpha(0);
  outer->addChild(inner);
  root->addChild(outer);

  struct Case {
    double x, y;
    bool hit;
  };
  // Each case is a stage point built with the formula above. For example, u 20, v 5 gives (100 +
  // 2*5, 50 + 2*20) = (110, 90), inside the 40 x 20 box.
  std::vector<Case> cases = {
      {100 + 2 * (10 - 5), 50 + 2 * 20, true},  // (u 20, v 5)
      {100 + 2 * (10 - 0), 50 + 2 * 0, true},   // corner (0, 0)
      {100 + 2 * (10 - 19), 50 + 2 * 39, true},
      {100 + 2 * (10 - 5), 50 + 2 * 41, false},  // u 41: beyond the width
      {100 + 2 * (10 + 1), 50 + 2 * 20, false},  // v -1
      {130, 60, false},                          // beside the turned box
  };
  for (const auto& c : cases) {
    // Asking outer walks into its children, so its answers must match inner's for every point.
    EXPECT_EQ(inner->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(outer->hitTestPoint(c.x, c.y, true), c.hit) << "via the parent " << c.x << "," << c.y;
  }
  // The shapes are those of the current frame: on frame 2 the circle at (50, 50) local.
  inner->gotoAndStop(2);
  // On frame 2 the rectangle is gone, so (u 20, v 5) now misses. The circle's centre (50, 50) maps
  // to (100 + 2*(10 - 50), 50 + 2*50) = (20, 150) and hits. A NaN coordinate never hits.
  EXPECT_FALSE(inner->hitTestPoint(100 + 2 * (10 - 5), 50 + 2 * 20, true));
  EXPECT_TRUE(inner->hitTestPoint(100 + 2 * (10 - 50), 50 + 2 * 50, true));
  EXPECT_FALSE(inner->hitTestPoint(rt::NaN, 0, true));
}

TEST_F(DisplayList, HitOnlyShapesAndBoundingBoxTest) {
  auto hit = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("Hit"));
  root->addChild(hit);
  // The hit-only triangle has corners (0,0), (100,0) and (0,100). With the shape flag set, (90,90)
  // lies beyond x + y = 100 and misses. Without the flag only the 0..100 bounding box counts, so
  // (90,90) hits and (101,50) does not.
  EXPECT_TRUE(hit->hitTestPoint(10, 10, true));
  EXPECT_FALSE(hit->hitTestPoint(90, 90, true));  // outside the triangle
  EXPECT_TRUE(hit->hitTestPoint(90, 90, false));  // inside its bounding box
  EXPECT_FALSE(hit->hitTestPoint(101, 50, false));
}

// Ink bounds count what is drawn: beside the rectangle of "Art" at the origin, an object at
// (200, 100) widens them only when it inks something.
TEST_F(DisplayList, InkBoundsCountOnlyWhatIsDrawn) {
  auto symbol = [](const char* name) { return rt::instantiateSymbol(name); };
  // "Art" changed by `change`.
  auto artWith = [&](std::function<void(rt::DisplayObject&)> change) {
    return [symbol, change] {
      auto o = symbol("Art");
      change(*o);
      return o;
    };
  };
  auto text = [](const char* words) {
    rt::TextDesc desc;
    desc.text = words;
    return std::make_shared<rt::TextField>(desc);
  };
  // maskUser exists only to take the instance as its mask; being used as a mask is what keeps that
  // instance out of ink bounds.
  auto maskUser = std::make_shared<rt::Sprite>();
  struct Case {
    const char* what;
    std::function<std::shared_ptr<rt::DisplayObject>()> make;
    bool inks;
  };
  const std::vector<Case> cases = {
      {"a shape", [&] { return symbol("Art"); }, true},
      {"an outline alone", [&] { return symbol("Outline"); }, true},
      {"a hit area", [&] { return symbol("Hit"); }, false},
      {"a clear fill and outline", [&] { return symbol("Clear"); }, false},
      {"a hidden shape", artWith([](rt::DisplayObject& o) { o.setVisible(false); }), false},
      {"a shape at no opacity", artWith([](rt::DisplayObject& o) { o.setAlpha(0); }), false},
      {"a mask", artWith([&](rt::DisplayObject& o) { maskUser->setMask(o.self()); }), false},
      {"a text field without text", [&] { return text(""); }, false},
      {"a text field with text", [&] { return text("Go"); }, true},
      {"a bitmap",
       [] {
         auto data = std::make_shared<rt::BitmapData>();
         data->width = data->height = 2;
         // 2 x 2 pixels at 4 bytes each fill 16 bytes, all set to 255.
         data->rgba.assign(16, 255);
         return std::make_shared<rt::Bitmap>(data);
       },
       true},
  };
  // Each holder has a plain Art at the origin, spanning x from 0 to 40, plus the extra object
  // moved to (200, 100). A maxX past 40 therefore shows that the extra object inked something.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(art());
    auto extra = c.make();
    extra->setX(200);
    extra->setY(100);
    holder->addChild(extra);
    rt::Bounds ink;
    // The identity matrix keeps the bounds in the holder's own coordinates.
    holder->addInkBounds(rt::Matrix{}, ink);
    EXPECT_EQ(ink.minX, 0);
    EXPECT_EQ(ink.maxX > 40, c.inks) << ink.maxX;
    rt::Bounds all;
    holder->addBounds(rt::Matrix{}, all);
    EXPECT_GT(all.maxX, 40);  // the extent counts it either way
    // Left out of the walk, it counts for nothing and is left as it was.
    rt::Bounds without;
    // The predicate skips any object it returns true for; with the extra object skipped, maxX
    // stays at Art's 40.
    holder->addInkBounds(rt::Matrix{}, without,
                         [&](const rt::DisplayObject& o) { return &o == extra.get(); });
    EXPECT_EQ(without.maxX, 40);
  }
  // Leaving out the holder leaves out what it holds.
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(symbol("Art"));
  rt::Bounds none;
  holder->addInkBounds(rt::Matrix{}, none,
                       [&](const rt::DisplayObject& o) { return &o == holder.get(); });
  // Skipping the walk's root skips everything under it, so no point is ever added and the bounds
  // stay empty.
  EXPECT_TRUE(none.empty);
}

TEST_F(DisplayList, MouseCoordinatesAreLocalAndKeptAfterTheTouch) {
  auto outer = std::make_shared<rt::Sprite>();
  outer->setX(100);
  outer->setY(50);
  outer->setScaleX(2);
  outer->setScaleY(0.5);
  auto inner = std::make_shared<rt::Sprite>();
  inner->setRotation(90);
  outer->addChild(inner);
  root->addChild(outer);
  // With the pointer at (300, 100): outer's local point is ((300 - 100) / 2, (100 - 50) / 0.5) =
  // (100, 100). Inner's 90-degree turn maps its local (u, v) to (-v, u) in outer, so inner sees
  // (100, -100).
  h.player().setPointer(300, 100);
  struct Case {
    const rt::DisplayObject* o;
    double x, y;
  };
  for (const auto& c : std::vector<Case>{
           {root.get(), 300, 100}, {outer.get(), 100, 100}, {inner.get(), 100, -100}}) {
    EXPECT_NEAR(c.o->mouseX(), c.x, 1e-9);
    EXPECT_NEAR(c.o->mouseY(), c.y, 1e-9);
  }
  // Off the stage the object's own chain still applies.
  root->removeChild(outer);
  // Once detached, outer still maps the pointer through its own position and scale: (300 - 100) /
  // 2 = 100.
  EXPECT_NEAR(outer->mouseX(), 100, 1e-9);
}

TEST_F(DisplayList, WidthAndHeightFollowShapesAndScale) {
  auto a = art();
  // On frame 1, Art shows only the 40 x 20 rectangle.
  EXPECT_EQ(a->width(), 40);
  EXPECT_EQ(a->height(), 20);
  a->setScaleX(2);
  EXPECT_EQ(a->width(), 80);
  // setWidth solves for scale against the unscaled width: 20 / 40 = 0.5. Likewise setHeight gives
  // 60 / 20 = 3.
  a->setWidth(20);
  EXPECT_DOUBLE_EQ(a->scaleX(), 0.5);
  a->setHeight(60);
  EXPECT_DOUBLE_EQ(a->scaleY(), 3);
  a->setScaleX(1);
  a->setScaleY(1);
  a->setRotation(90);
  // A 90-degree turn swaps the extents; EXPECT_NEAR allows for rounding in the rotation's sine and
  // cosine.
  EXPECT_NEAR(a->width(), 20, 1e-9);
  EXPECT_NEAR(a->height(), 40, 1e-9);

  auto empty = std::make_shared<rt::Sprite>();
  empty->setWidth(50);  // nothing to scale
  EXPECT_EQ(empty->scaleX(), 1);

  auto pixels = std::make_shared<rt::BitmapData>();
  pixels->width = 30;
  pixels->height = 10;
  // A bitmap's size comes from its BitmapData's width and height; scaleX 2 doubles the width and
  // leaves the height at 10.
  auto bmp = std::make_shared<rt::Bitmap>(pixels);
  bmp->setSmoothing(true);
  bmp->setScaleX(2);
  EXPECT_EQ(bmp->width(), 60);
  EXPECT_EQ(bmp->height(), 10);
}

}  // namespace
