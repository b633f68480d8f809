#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/timeline/Child.h"
#include "tests/support/Harness.h"

namespace {

// A root of three frames: "box" (a Box) on frames 1-2, "plain" (a plain clip) and the family
// "mc_1", "mc_2" on every frame, "mc_3" on frame 2 only.
const char* kMovie = R"({"main": "Root", "symbols": [
  {"name": "Root", "class": "Root", "frames": 3, "children": [
    {"name": "box", "symbol": "Box", "first": 1, "last": 2},
    {"name": "plain", "symbol": "Plain"},
    {"name": "mc_1", "symbol": "Plain"},
    {"name": "mc_2", "symbol": "Plain"},
    {"name": "mc_3", "symbol": "Plain", "first": 2, "last": 2}]},
  {"name": "Box", "class": "Box"},
  {"name": "Plain"}
]})";

struct Box : rt::MovieClip {};

struct Root : rt::MovieClip {
  rt::Child<Box> box{this, "box"};
  rt::Child<Box> plainAsBox{this, "plain"};  // placed, but not a Box
  rt::Children<rt::MovieClip, 3> mc{this, "mc_"};
};

std::shared_ptr<Root> start(zt::Harness& h) {
  h.classes().add<Root>("Root");
  h.classes().add<Box>("Box");
  auto root = h.startAs<Root>();
  root->stop();
  return root;
}

std::string abortMessage(const std::function<void()>& use) {
  try {
    use();
  } catch (const rt::ScriptAbort& e) {
    return e.what();
  }
  return "(no abort)";
}

TEST(Child, FollowsThePlacedChildOfItsNameAsTheTimelineMoves) {
  zt::Harness h(kMovie);
  auto root = start(h);
  ASSERT_TRUE(root->box);
  EXPECT_EQ(root->box.get(), root->getChildByName("box").get());
  EXPECT_EQ(&*root->box, root->box.get());
  EXPECT_EQ(root->box.name(), "box");

  root->gotoAndStop(3);
  EXPECT_FALSE(root->box);
  EXPECT_EQ(root->box.get(), nullptr);
  EXPECT_EQ(root->box.shared(), nullptr);

  root->gotoAndStop(1);
  EXPECT_EQ(root->box.get(), root->getChildByName("box").get());  // a fresh instance
}

// Used while absent, the script ends with the runtime's one message for a missing child.
TEST(Child, UseWhileAbsentEndsTheScriptNamingOwnerAndChild) {
  zt::Harness h(kMovie);
  auto root = start(h);
  root->gotoAndStop(3);
  const std::string expected = rt::describe(*root) + " has no child \"box\"";
  EXPECT_EQ(abortMessage([&] { root->box->play(); }), expected);
  EXPECT_EQ(abortMessage([&] { (void)*root->box; }), expected);
  // The runtime's checked lookup words it the same way.
  EXPECT_EQ(abortMessage([&] { root->child<Box>("box"); }), expected);
}

// A child of another class (a symbol that lost its class) leaves the member empty, with one
// warning naming the child and its owner.
TEST(Child, AChildOfAnotherClassLeavesItEmptyWithAWarning) {
  zt::Harness h(kMovie);
  auto root = start(h);
  ASSERT_NE(root->getChildByName("plain"), nullptr);
  EXPECT_FALSE(root->plainAsBox);
  EXPECT_THROW(root->plainAsBox->play(), rt::ScriptAbort);
  auto warnings = h.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(rt::describe(*root->getChildByName("plain")) + " placed in " +
                             rt::describe(*root) + " is not of the class its scripts expect"),
            std::string::npos)
      << warnings[0];
}

TEST(Children, BindTheNumberedFamilyFromOne) {
  zt::Harness h(kMovie);
  auto root = start(h);
  EXPECT_EQ(root->mc.size(), 3u);
  EXPECT_EQ(root->mc[0].name(), "mc_1");
  EXPECT_EQ(root->mc[0].get(), root->getChildByName("mc_1").get());
  EXPECT_EQ(root->mc[1].get(), root->getChildByName("mc_2").get());
  EXPECT_FALSE(root->mc[2]);  // mc_3 is placed on frame 2 only
  root->gotoAndStop(2);
  EXPECT_EQ(root->mc[2].get(), root->getChildByName("mc_3").get());
  int bound = 0;
  for (const auto& child : root->mc) bound += child ? 1 : 0;
  EXPECT_EQ(bound, 3);
}

}  // namespace
