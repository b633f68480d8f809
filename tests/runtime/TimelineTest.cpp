#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/core/Number.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/display/TextField.h"
#include "tests/runtime/Recorder.h"
#include "tests/support/Harness.h"

namespace {

using Journal = std::vector<std::string>;
using zt::Recorder;

// Main: two scenes (4 + 2 frames). "box" is placed on frames 2-3 and again on 5-6 (two spans),
// "cnt" (a world container of 4 frames) on frame 5, "lbl" a text field on frames 2-6.
const char* kTimelineMovie = R"({
  "main": "Main",
  "symbols": [
    {"name": "Main", "class": "Recorder", "frames": 6,
     "scenes": [{"name": "Scene 1", "frames": 4}, {"name": "Scene 2", "frames": 2}],
     "children": [
       {"name": "box", "symbol": "Box", "first": 2, "last": 3, "depth": 1},
       {"name": "cnt", "symbol": "World", "first": 5, "last": 5, "depth": 2},
       {"name": "box", "symbol": "Box", "first": 5, "last": 6, "depth": 0}
     ],
     "texts": [{"name": "lbl", "first": 2, "last": 6, "box": [0, 0, 50, 10], "text": "hi"}]},
    {"name": "Box", "class": "Box", "frames": 3,
     "sounds": [{"frame": 2, "id": "tick", "sync": "start"}]},
    {"name": "World", "class": "World", "frames": 4},
    {"name": "Four", "class": "Four", "frames": 4}
  ]
})";

struct RecordingBox : Recorder {};
struct World : Recorder {};
struct Four : Recorder {};

// The main timeline with a typed member bound to its placed "box".
struct Main : Recorder {
  std::shared_ptr<RecordingBox> box;
  Main() { bindChild("box", box); }
};

class Timeline : public ::testing::Test {
 protected:
  Timeline() : h(kTimelineMovie) {
    Recorder::reset();
    h.classes().add<Main>("Recorder");
    h.classes().add<RecordingBox>("Box");
    h.classes().add<World>("World");
    h.classes().add<Four>("Four");
  }
  ~Timeline() override { Recorder::reset(); }
  zt::Harness h;
};

// A stand-alone four-frame clip on the stage, its frame 1 already run.
std::shared_ptr<Four> fourOnStage(zt::Harness& h) {
  auto root = h.start();
  root->stop();
  auto clip = rt::make<Four>();
  root->addChild(clip);
  h.runtime().scripts().flushPending();
  Recorder::journal().clear();
  return clip;
}

struct EntryCase {
  const char* name;
  std::function<void(rt::MovieClip&)> act;  // between ticks, after frame 1 ran
  int ticks;
  Journal scripts;
  int frame;
  bool playing;
};

TEST_F(Timeline, FrameEntryByPlayGotoAndWrap) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<EntryCase> cases = {
      {"play through and wrap runs frame 1 again",
       [](auto&) {},
       5,
       {"Four2", "Four3", "Four4", "Four1", "Four2"},
       2,
       true},
      {"gotoAndStop enters at once and stays",
       [](auto& c) { c.gotoAndStop(3); },
       2,
       {"Four3"},
       3,
       false},
      {"gotoAndPlay plays on from the target next tick",
       [](auto& c) { c.gotoAndPlay(3); },
       1,
       {"Four3", "Four4"},
       4,
       true},
      {"goto to the shown frame only stops", [](auto& c) { c.gotoAndStop(1); }, 2, {}, 1, false},
      {"goto to the shown frame only plays",
       [](auto& c) {
         c.stop();
         c.gotoAndPlay(1);
       },
       1,
       {"Four2"},
       2,
       true},
      {"frame above the end clamps", [](auto& c) { c.gotoAndStop(99); }, 0, {"Four4"}, 4, false},
      {"frame below 1 clamps", [](auto& c) { c.gotoAndStop(-5); }, 0, {}, 1, false},
      {"fractions truncate", [](auto& c) { c.gotoAndStop(2.9); }, 0, {"Four2"}, 2, false},
      {"NaN is ignored altogether", [nan](auto& c) { c.gotoAndStop(nan); }, 1, {"Four2"}, 2, true},
      {"nextFrame enters and stops", [](auto& c) { c.nextFrame(); }, 1, {"Four2"}, 2, false},
      {"prevFrame at frame 1 stays", [](auto& c) { c.prevFrame(); }, 1, {}, 1, false},
      {"stopped clips do not advance", [](auto& c) { c.stop(); }, 3, {}, 1, false},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    zt::Harness fresh(kTimelineMovie);
    fresh.classes().add<Four>("Four");
    Recorder::reset();
    auto clip = fourOnStage(fresh);
    tc.act(*clip);
    fresh.step(tc.ticks);
    EXPECT_EQ(Recorder::journal(), tc.scripts);
    EXPECT_EQ(clip->currentFrame(), tc.frame);
    EXPECT_EQ(clip->isPlaying(), tc.playing);
  }
}

// A symbol's stop frames stop its timeline when entered, however it got there: a fresh placed
// instance rests on frame 1, a play stops on the next stop frame, a wrap stops on frame 1 again.
TEST(TimelineStops, AStopFrameStopsTheClipWhenEntered) {
  zt::Harness h(R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "frames": 1, "children": [
        {"name": "light", "symbol": "Light"}, {"name": "once", "symbol": "Once"}]},
      {"name": "Light", "frames": 3, "stops": [1, 2]},
      {"name": "Once", "frames": 3, "stops": [3]}
    ]
  })");
  auto root = h.start();
  auto light = root->child<rt::MovieClip>("light");
  auto once = root->child<rt::MovieClip>("once");
  EXPECT_FALSE(light->isPlaying());
  EXPECT_TRUE(once->isPlaying());
  h.step(5);
  EXPECT_EQ(light->currentFrame(), 1);
  EXPECT_EQ(once->currentFrame(), 3);
  EXPECT_FALSE(once->isPlaying());
  light->gotoAndPlay(2);
  EXPECT_FALSE(light->isPlaying());
  light->play();
  h.step(3);  // 3, then 1 by the wrap, where it stops
  EXPECT_EQ(light->currentFrame(), 1);
  EXPECT_FALSE(light->isPlaying());
}

TEST_F(Timeline, ScenesCountFramesWithinTheScene) {
  auto root = h.start();
  EXPECT_EQ(root->totalFrames(), 6);
  EXPECT_EQ(root->currentScene(), "Scene 1");
  root->gotoAndStop(1, "Scene 2");
  EXPECT_EQ(root->timelineFrame(), 5);
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_EQ(root->currentScene(), "Scene 2");
  root->gotoAndStop(9);  // within Scene 2, clamped to its last frame
  EXPECT_EQ(root->timelineFrame(), 6);
  root->gotoAndStop(2, "Scene 1");
  EXPECT_EQ(root->timelineFrame(), 2);
  EXPECT_THROW(root->gotoAndStop(1, "Scene 9"), rt::ScriptAbort);
  // Children made on entry run their frame 1 right after the entered frame's script, in
  // creation (placement) order.
  EXPECT_EQ(Recorder::journal(),
            (Journal{"Main1", "Main5", "World1", "Box1", "Main6", "Main2", "Box1"}));
}

TEST_F(Timeline, PlacedChildrenKeptWhileTheirSpanContinuesAndRecreatedAfter) {
  auto root = h.startAs<Main>();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->getChildByName("box"), nullptr);
  EXPECT_EQ(root->box, nullptr);

  h.step();  // frame 2: box created, label too
  auto first = root->child<RecordingBox>("box");
  EXPECT_EQ(root->box, first);
  EXPECT_EQ(root->child<rt::TextField>("lbl")->text(), "hi");
  EXPECT_EQ(first->currentFrame(), 1);  // not advanced in the tick that made it

  h.step();  // frame 3: same span, same instance, now advanced
  EXPECT_EQ(root->child<RecordingBox>("box"), first);
  EXPECT_EQ(first->currentFrame(), 2);

  h.step();  // frame 4: span left
  EXPECT_EQ(root->getChildByName("box"), nullptr);
  EXPECT_EQ(root->box, nullptr);
  EXPECT_EQ(first->parent(), nullptr);

  h.step();  // frame 5: the second span makes a fresh instance at its frame 1
  auto second = root->child<RecordingBox>("box");
  EXPECT_NE(second, first);
  EXPECT_EQ(second->currentFrame(), 1);
  EXPECT_EQ(root->box, second);
  // Depth order: box (depth 0) below cnt (depth 2) below... the label kept its place.
  EXPECT_LT(root->getChildIndex(second.get()), root->getChildIndex(root->child("cnt").get()));

  // A goto within the span keeps the instance; leaving by goto removes it.
  root->gotoAndStop(6);
  EXPECT_EQ(root->child<RecordingBox>("box"), second);
  root->gotoAndStop(4, "Scene 1");
  EXPECT_EQ(root->getChildByName("box"), nullptr);
  EXPECT_NE(root->getChildByName("lbl"), nullptr);
}

// A continuing span's motion keys move the one instance on the frames they name, by playing,
// by a goto and when the timeline wraps; frames without a key leave it where it is.
TEST(TimelineMotion, KeysMoveTheContinuingInstance) {
  zt::Harness h(R"({
    "main": "Main",
    "symbols": [
      {"name": "Main", "frames": 4, "children": [
        {"name": "box", "symbol": "Box", "x": 5, "y": 6, "motion": [
          {"frame": 2, "x": 10}, {"frame": 3, "y": -4, "scaleX": -1, "rotation": 30, "alpha": 0.5},
          {"frame": 4, "x": 0, "y": 0}]}]},
      {"name": "Box", "frames": 1}
    ]
  })");
  auto root = h.start();
  auto box = root->child<rt::MovieClip>("box");
  EXPECT_EQ(box->x(), 5);
  EXPECT_EQ(box->y(), 6);
  h.step();  // frame 2
  EXPECT_EQ(root->child<rt::MovieClip>("box"), box);
  EXPECT_EQ(box->x(), 10);
  EXPECT_EQ(box->y(), 6);
  h.step();  // frame 3
  EXPECT_EQ(box->x(), 10);
  EXPECT_EQ(box->y(), -4);
  EXPECT_EQ(box->scaleX(), -1);
  EXPECT_EQ(box->rotation(), 30);
  EXPECT_EQ(box->alpha(), 0.5);
  box->setX(77);  // frame 4's key moves it again; wrapping to 1 (no key) leaves it there
  h.step(2);
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_EQ(root->child<rt::MovieClip>("box"), box);
  EXPECT_EQ(box->x(), 0);
  EXPECT_EQ(box->y(), 0);
  root->gotoAndStop(2);
  EXPECT_EQ(box->x(), 10);
}

TEST_F(Timeline, PlacedChildRemovedByCodeStaysAwayUntilItsSpanIsLeft) {
  auto root = h.start();
  h.step();
  root->removeChild(root->child("box"));
  h.step();  // frame 3: same span, not recreated
  EXPECT_EQ(root->getChildByName("box"), nullptr);
  h.step(2);  // frame 5: a new span
  EXPECT_NE(root->getChildByName("box"), nullptr);
}

TEST_F(Timeline, ChildrenOfAFrameExistWhenItsScriptRunsAndParentsAdvanceFirst) {
  Journal seen;
  Recorder::hook() = [&](Recorder& clip, int frame) {
    if (clip.tag() == "Main" && frame == 2)
      seen.push_back(clip.getChildByName("box") ? "box there" : "box missing");
  };
  h.start();
  h.step(2);
  EXPECT_EQ(seen, Journal{"box there"});
  // Tick 1: Main2, then the new box's pending frame 1; tick 2: Main3 before Box2.
  EXPECT_EQ(Recorder::journal(), (Journal{"Main1", "Main2", "Box1", "Main3", "Box2"}));
}

TEST_F(Timeline, GotoFromAFrameScriptEntersTheTargetBeforeReturning) {
  Recorder::hook() = [](Recorder& clip, int frame) {
    if (clip.tag() == "Main" && frame == 2) {
      clip.gotoAndStop(4);
      Recorder::journal().push_back("after goto at " + std::to_string(clip.currentFrame()));
    }
  };
  auto root = h.start();
  h.step(3);
  EXPECT_EQ(Recorder::journal(), (Journal{"Main1", "Main2", "Main4", "after goto at 4"}));
  EXPECT_EQ(root->currentFrame(), 4);
  // The box placed on frame 2 was made and removed again before its frame 1 could run.
  EXPECT_EQ(root->getChildByName("box"), nullptr);
}

TEST_F(Timeline, GotoFromAHandlerAndTheTickAfterIt) {
  auto root = h.start();
  int calls = 0;
  int key;
  root->addEventListener(rt::Event::ENTER_FRAME, rt::listener(&key, [&](rt::Event&) {
                           if (++calls == 1) root->gotoAndPlay(3);
                         }));
  h.step();  // advance to 2, then the handler goes to 3
  EXPECT_EQ(root->currentFrame(), 3);
  h.step();  // the goto was in the last tick: this one advances
  EXPECT_EQ(root->currentFrame(), 4);
  EXPECT_EQ(Recorder::journal(), (Journal{"Main1", "Main2", "Box1", "Main3", "Main4"}));
}

TEST_F(Timeline, ClipSentByAGotoDoesNotAdvanceInThatTick) {
  auto root = h.start();
  h.step();  // frame 2: box made
  Recorder::hook() = [](Recorder& clip, int frame) {
    if (clip.tag() == "Main" && frame == 3) clip.child<RecordingBox>("box")->gotoAndPlay(3);
  };
  Recorder::journal().clear();
  h.step();  // Main3 sends the box to 3; it is not advanced again in this tick
  EXPECT_EQ(root->child<RecordingBox>("box")->currentFrame(), 3);
  EXPECT_EQ(Recorder::journal(), (Journal{"Main3", "Box3"}));
}

TEST_F(Timeline, PendingFrameOneScriptIsReplacedByAGotoOnAFreshClip) {
  // The world container case: the frame that places cnt sends it on at once.
  Recorder::hook() = [](Recorder& clip, int frame) {
    if (clip.tag() == "Main" && frame == 5) clip.child<World>("cnt")->gotoAndStop(3);
  };
  auto root = h.start();
  root->gotoAndStop(1, "Scene 2");
  auto cnt = root->child<World>("cnt");
  EXPECT_EQ(cnt->currentFrame(), 3);
  EXPECT_EQ(Recorder::journal(), (Journal{"Main1", "Main5", "World3", "Box1"}));
}

// "p" enters its frame 2 in the advance step and places "c" (which holds "d" on its frame 1)
// there; "q", after it in the tree, has a script on its frame 2. The new clips' frame 1 runs
// right after p's entry, whether or not p has a script on that frame; a freshly built tree runs
// its children's frame 1 before its parent's.
const char* kAdvanceMovie = R"({
  "main": "Main",
  "symbols": [
    {"name": "Main", "frames": 1, "children": [
      {"name": "p", "symbol": "P"}, {"name": "q", "symbol": "Q"}]},
    {"name": "P", "class": "P", "frames": 2, "children": [
      {"name": "c", "symbol": "C", "first": 2, "last": 2}]},
    {"name": "C", "class": "C", "frames": 1, "children": [{"name": "d", "symbol": "D"}]},
    {"name": "D", "class": "D", "frames": 1},
    {"name": "Q", "class": "Q", "frames": 2}
  ]
})";

struct C : Recorder {};
struct D : Recorder {};
struct Q : Recorder {};
struct P : Recorder {};
struct QuietP : Recorder {
  QuietP() { addFrameScript(1, nullptr); }
};

TEST(TimelineAdvance, FrameOneOfAChildPlacedInTheAdvanceRunsRightAfterItsParentsEntry) {
  for (bool parentScript : {true, false}) {
    SCOPED_TRACE(parentScript ? "parent with a script" : "parent without a script");
    Recorder::reset();
    zt::Harness h(kAdvanceMovie);
    if (parentScript) {
      h.classes().add<P>("P");
    } else {
      h.classes().add<QuietP>("P");
    }
    h.classes().add<C>("C");
    h.classes().add<D>("D");
    h.classes().add<Q>("Q");
    h.start();
    Recorder::journal().clear();
    h.step();
    Journal expected = parentScript ? Journal{"P2", "D1", "C1", "Q2"} : Journal{"D1", "C1", "Q2"};
    EXPECT_EQ(Recorder::journal(), expected);
  }
  Recorder::reset();
}

// Code can put a clip deeper than any description nests (down a chain of its own): the clip's
// timeline places no child past the limit, the outermost clip counting as level 1.
TEST(TimelineNesting, NoChildIsPlacedPastTheLimit) {
  for (int levels : {rt::kMaxNesting - 1, rt::kMaxNesting}) {
    SCOPED_TRACE(levels);
    zt::Harness h(R"({"main": "Main", "symbols": [{"name": "Main"}, {"name": "Leaf"},
      {"name": "Pair", "frames": 2, "children": [{"name": "k", "symbol": "Leaf", "first": 2}]}]})");
    std::shared_ptr<rt::DisplayObjectContainer> deepest = h.start();
    for (int level = 2; level < levels; ++level)
      deepest = std::static_pointer_cast<rt::DisplayObjectContainer>(
          deepest->addChild(std::make_shared<rt::Sprite>()));
    auto pair = std::static_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("Pair"));
    deepest->addChild(pair);  // at level `levels`
    pair->gotoAndStop(2);
    EXPECT_EQ(pair->numChildren(), levels < rt::kMaxNesting ? 1 : 0);
    EXPECT_EQ(h.log().contains("child \"k\" of clip Pair not placed: symbols nest no deeper than "
                               "100 levels"),
              levels == rt::kMaxNesting);
  }
}

// Many placed children take their places by depth (ties by order in the description) in time
// that grows with their number, as the clip is built and as a later frame is entered on the
// stage; children added by code keep their place among them. (With a walk of the children for
// every child, 20 000 took hours.)
TEST(TimelinePlacement, ManyChildrenTakeTheirPlacesByDepth) {
  const int n = 20000;
  auto depthOf = [&](int i) { return (i * 7919) % n / 2; };  // scattered, each depth twice
  std::string json = R"({"main": "Main", "symbols": [{"name": "K"},
      {"name": "Main", "frames": 2, "children": [)";
  for (int i = 0; i < n; ++i) {
    json += i ? "," : "";
    json += R"({"name": "c)" + std::to_string(i) + R"(", "symbol": "K", "depth": )" +
            std::to_string(depthOf(i)) + (i % 2 ? R"(, "first": 2})" : "}");
  }
  zt::Harness h(json + "]}]}");
  auto root = h.start();
  root->stop();
  // The children as they stand: code's by name, placed ones as their index in the description.
  auto order = [&] {
    std::vector<std::string> names;
    for (int at = 0; at < root->numChildren(); ++at) names.push_back(root->getChildAt(at)->name());
    return names;
  };
  auto expected = [&](bool odd) {
    std::vector<int> placed;
    for (int i = 0; i < n; ++i)
      if (odd || i % 2 == 0) placed.push_back(i);
    std::stable_sort(placed.begin(), placed.end(),
                     [&](int a, int b) { return depthOf(a) < depthOf(b); });
    std::vector<std::string> names{"below"};
    // Appended: GCC 12 at -O3 warns falsely (-Wstringop-overflow) on "c" + std::to_string(i).
    for (int i : placed) names.push_back(std::string("c").append(std::to_string(i)));
    names.push_back("above");
    return names;
  };
  auto below = std::make_shared<rt::Sprite>();
  below->setName("below");
  root->addChildAt(below, 0);
  auto above = std::make_shared<rt::Sprite>();
  above->setName("above");
  root->addChild(above);
  EXPECT_EQ(order(), expected(false));
  root->gotoAndStop(2);
  EXPECT_EQ(order(), expected(true));
  root->gotoAndStop(1);
  EXPECT_EQ(order(), expected(false));
}

TEST_F(Timeline, ClipMadeByCodeRunsFrameOneUnlessMovedFirst) {
  h.start();
  Recorder::journal().clear();
  auto a = rt::make<RecordingBox>();
  auto b = rt::make<RecordingBox>();
  ASSERT_EQ(a->totalFrames(), 3);
  b->gotoAndStop(2);
  h.runtime().scripts().flushPending();
  EXPECT_EQ(Recorder::journal(), (Journal{"Box2", "Box1"}));
}

TEST_F(Timeline, FrameSoundsGoToTheSoundHandler) {
  std::vector<std::string> started;
  h.player().setFrameSoundHandler([&](rt::MovieClip& clip, const rt::FrameSoundDesc& s) {
    started.push_back(clip.symbol()->name + ":" + s.id);
  });
  h.start();
  h.step(3);  // box made on tick 1, enters its frame 2 on tick 2
  EXPECT_EQ(started, (std::vector<std::string>{"Box:tick"}));
}

TEST_F(Timeline, FrameScriptsRegisteredByIndexAndMethod) {
  struct Clip : rt::MovieClip {
    int runs = 0;
    void frame1() { ++runs; }
  };
  auto root = h.start();
  auto clip = std::make_shared<Clip>();  // no symbol: one empty frame
  EXPECT_EQ(clip->totalFrames(), 1);
  clip->addFrameScript(0, &Clip::frame1);
  clip->addFrameScript(5, [] {});  // beyond the frames: ignored
  clip->addFrameScript(rt::NaN, [] {});
  root->addChild(clip);
  h.step(3);  // a single-frame clip does not re-enter its frame
  EXPECT_EQ(clip->runs, 0);
  EXPECT_TRUE(h.log().contains("ignored a frame script"));
}

}  // namespace
