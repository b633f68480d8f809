#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/display/Stage.h"
#include "tests/runtime/Recorder.h"
#include "tests/support/Harness.h"

namespace {

using Journal = std::vector<std::string>;
using zt::Recorder;

const char* kTickMovie = R"({
  "main": "Main",
  "symbols": [
    {"name": "Main", "frames": 3},
    {"name": "Fx", "class": "Fx", "frames": 2}
  ]
})";

struct Fx : Recorder {};

// A clip with a named enter-frame handler that writes to the journal.
struct Ticker : rt::MovieClip {
  std::string id;
  std::function<void(Ticker&)> extra;
  explicit Ticker(std::string i) : id(std::move(i)) {}
  void prog(rt::Event&) {
    Recorder::journal().push_back(id);
    // A copy, so a hook that clears itself does not destroy the closure while it runs.
    if (auto hook = extra) hook(*this);
  }
  void listen() { addEventListener(rt::Event::ENTER_FRAME, this, &Ticker::prog); }
  void unlisten() { removeEventListener(rt::Event::ENTER_FRAME, this, &Ticker::prog); }
};

class Tick : public ::testing::Test {
 protected:
  Tick() : h(kTickMovie) {
    Recorder::reset();
    h.classes().add<Fx>("Fx");
    root = h.start();
  }
  ~Tick() override { Recorder::reset(); }
  std::shared_ptr<Ticker> ticker(std::string id) {
    auto t = std::make_shared<Ticker>(std::move(id));
    t->listen();
    return t;
  }
  zt::Harness h;
  std::shared_ptr<rt::MovieClip> root;
};

TEST_F(Tick, EnterFrameReachesDetachedClipsAndKeepsThemAlive) {
  auto onStage = ticker("on");
  root->addChild(onStage);
  std::weak_ptr<Ticker> offWeak;
  {
    auto off = ticker("off");  // never on the stage, no other owner
    offWeak = off;
  }
  h.step(2);
  EXPECT_EQ(Recorder::journal(), (Journal{"on", "off", "on", "off"}));
  ASSERT_FALSE(offWeak.expired());
  offWeak.lock()->unlisten();
  EXPECT_TRUE(offWeak.expired());  // the registry let it go
  EXPECT_EQ(h.player().enterFrameObjectCount(), 1u);
}

TEST_F(Tick, ListenersRunInRegistrationOrderOnceEach) {
  auto a = ticker("a");
  auto b = ticker("b");
  auto c = ticker("c");
  a->listen();  // the same handler again: no second registration
  b->unlisten();
  b->listen();  // registered again: now after c
  h.step();
  EXPECT_EQ(Recorder::journal(), (Journal{"a", "c", "b"}));
}

TEST_F(Tick, ListenerRemovedDuringDispatchIsNotCalled) {
  auto a = ticker("a");
  auto b = ticker("b");
  a->extra = [&](Ticker&) { b->unlisten(); };
  h.step(2);
  EXPECT_EQ(Recorder::journal(), (Journal{"a", "a"}));
}

TEST_F(Tick, ListenerAddedDuringDispatchFirstRunsNextTick) {
  auto a = ticker("a");
  std::shared_ptr<Ticker> late;
  int key;
  a->extra = [&](Ticker& self) {
    self.extra = nullptr;
    late = ticker("late");
    // A second handler on an object that is already in this tick's list waits too.
    self.addEventListener(rt::Event::ENTER_FRAME, rt::listener(&key, [](rt::Event&) {
                            Recorder::journal().push_back("a2");
                          }));
  };
  h.step(2);
  EXPECT_EQ(Recorder::journal(), (Journal{"a", "a", "a2", "late"}));
}

TEST_F(Tick, TickOrderArrivalsThenTimelinesThenEnterFrame) {
  auto fx = rt::make<Fx>();
  root->addChild(fx);
  h.runtime().scripts().flushPending();
  auto a = ticker("enterFrame");
  rt::postBetweenTicks([] { Recorder::journal().push_back("arrival"); });
  h.step();
  EXPECT_EQ(Recorder::journal(), (Journal{"Fx1", "arrival", "Fx2", "enterFrame"}));
}

TEST_F(Tick, PendingScriptsOfClipsMadeInAHandlerRunRightAfterIt) {
  auto a = ticker("a");
  auto b = ticker("b");
  std::vector<std::shared_ptr<Fx>> made;
  a->extra = [&](Ticker& self) {
    self.extra = nullptr;
    made.push_back(rt::make<Fx>());
    made.push_back(rt::make<Fx>());
    made.back()->gotoAndStop(2);  // replaces its pending frame 1
    Recorder::journal().push_back("a end");
  };
  h.step();
  EXPECT_EQ(Recorder::journal(), (Journal{"a", "Fx2", "a end", "Fx1", "b"}));
}

TEST_F(Tick, ScriptAbortEndsTheCallKeepsEffectsAndTheHandler) {
  auto a = ticker("a");
  auto b = ticker("b");
  a->extra = [&](Ticker& self) {
    self.setX(self.x() + 10);
    self.child<rt::MovieClip>("missing");  // throws ScriptAbort
    self.setX(-1000);
  };
  h.step(2);
  EXPECT_EQ(Recorder::journal(), (Journal{"a", "b", "a", "b"}));
  EXPECT_EQ(a->x(), 20);
  auto debug = h.log().lines(rt::LogLevel::debug);
  ASSERT_EQ(debug.size(), 2u);
  EXPECT_NE(debug[0].find("has no child \"missing\""), std::string::npos);
}

TEST_F(Tick, ScriptAbortInAFrameScriptKeepsEffectsAndTheTimelineGoesOn) {
  auto fx = rt::make<Fx>();
  root->addChild(fx);
  h.runtime().scripts().flushPending();
  Recorder::hook() = [](Recorder& clip, int frame) {
    clip.setY(frame);
    clip.rootAs<rt::MovieClip>()->child("nothing");
  };
  Recorder::journal().clear();
  h.step(2);  // frame 2, then the wrap to frame 1
  EXPECT_EQ(Recorder::journal(), (Journal{"Fx2", "Fx1"}));
  EXPECT_EQ(fx->y(), 1);
  EXPECT_TRUE(h.log().contains("frame 2 script of clip Fx ended"));
}

// A clip that listens from its own constructor, before any shared_ptr holds it.
struct SelfTicker : rt::MovieClip {
  SelfTicker() { addEventListener(rt::Event::ENTER_FRAME, this, &SelfTicker::prog); }
  void prog(rt::Event&) { Recorder::journal().push_back("self"); }
};

TEST_F(Tick, AListenerAddedInTheConstructorIsCalledInItsPlace) {
  auto before = ticker("before");
  std::weak_ptr<SelfTicker> made;
  {
    auto clip = std::make_shared<SelfTicker>();  // held only by the test, which lets it go
    made = clip;
    EXPECT_TRUE(clip->hasEventListener(rt::Event::ENTER_FRAME));
  }
  EXPECT_TRUE(made.expired());  // never held by a shared_ptr at the dispatch: gone, no call
  auto viaMake = rt::make<SelfTicker>();
  auto after = ticker("after");
  std::weak_ptr<SelfTicker> weak = viaMake;
  viaMake.reset();  // the registry holds it from the end of rt::make
  h.step(2);
  EXPECT_EQ(Recorder::journal(), (Journal{"before", "self", "after", "before", "self", "after"}));
  ASSERT_FALSE(weak.expired());
  weak.lock()->removeEventListener(rt::Event::ENTER_FRAME, weak.lock().get(), &SelfTicker::prog);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(h.player().enterFrameObjectCount(), 2u);
}

// Clips placed by the thousand that listen from their constructor or from frame 1; each call
// writes the clip's index (its name is "c<index>") and runs the test's rule.
struct Listening : rt::MovieClip {
  int index = -1;
  void prog(rt::Event&) {
    calls().push_back(index);
    if (rule()) rule()(*this);
  }
  void listen() { addEventListener(rt::Event::ENTER_FRAME, this, &Listening::prog); }
  void unlisten() { removeEventListener(rt::Event::ENTER_FRAME, this, &Listening::prog); }
  static std::vector<int>& calls() {
    static std::vector<int> made;
    return made;
  }
  static std::function<void(Listening&)>& rule() {
    static std::function<void(Listening&)> r;
    return r;
  }
};
struct ListensFromConstructor : Listening {
  ListensFromConstructor() { listen(); }
};
struct ListensFromFrameOne : Listening {
  ListensFromFrameOne() { addFrameScript(0, &Listening::listen); }
};

TEST(EnterFrameRegistry, ThousandsOfListeningClipsKeepTheOrderOfTheirRegistrations) {
  const int n = 20000;  // even indices listen from the constructor, odd ones from frame 1
  std::string json = R"({"main": "Main", "symbols": [
      {"name": "C", "class": "ListensFromConstructor"}, {"name": "F", "class": "ListensFromFrameOne"},
      {"name": "Main", "frames": 2, "children": [)";
  for (int i = 0; i < n; ++i)
    json += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) + R"(", "symbol": ")" +
            (i % 2 ? "F" : "C") + R"(", "last": 1})";
  zt::Harness h(json + "]}]}");
  h.classes().add<ListensFromConstructor>("ListensFromConstructor");
  h.classes().add<ListensFromFrameOne>("ListensFromFrameOne");
  Listening::calls().clear();
  Listening::rule() = nullptr;
  ListensFromConstructor neverHeld;  // waits unheld throughout: never called, never adopted
  auto root = h.start();
  std::vector<std::weak_ptr<Listening>> clips(n);
  for (int at = 0; at < root->numChildren(); ++at) {
    auto clip = std::dynamic_pointer_cast<Listening>(root->getChildAt(at));
    clip->index = std::stoi(clip->name().substr(1));
    clips[static_cast<std::size_t>(clip->index)] = clip;
  }
  // Their spans end: from here only the registry holds them (those built listening were held
  // at the end of their build).
  root->gotoAndStop(2);
  ASSERT_EQ(root->numChildren(), 0);
  EXPECT_EQ(h.player().enterFrameObjectCount(), static_cast<std::size_t>(n) + 1);
  auto indices = [&](auto keep) {
    std::vector<int> wanted;
    for (int i = 0; i < n; ++i)
      if (keep(i)) wanted.push_back(i);
    return wanted;
  };
  auto clip = [&](int i) { return clips[static_cast<std::size_t>(i)].lock(); };
  Listening::rule() = [&](Listening& c) {
    switch (c.index % 4) {
      case 0:
        clip(c.index + 2)->unlisten();  // a later one, removed before its turn
        break;
      case 1:  // registered again: first called next tick
        c.unlisten();
        c.listen();
        break;
      case 3:
        c.unlisten();
        break;
    }
  };
  // The constructors' registrations come first (at the build), then frame 1's, each in the
  // order of the description.
  h.step();
  auto first = indices([](int i) { return i % 4 == 0; });
  auto odd = indices([](int i) { return i % 2 == 1; });
  first.insert(first.end(), odd.begin(), odd.end());
  EXPECT_EQ(Listening::calls(), first);
  Listening::rule() = nullptr;
  Listening::calls().clear();
  h.step();
  auto second = indices([](int i) { return i % 4 < 2; });
  std::stable_partition(second.begin(), second.end(), [](int i) { return i % 4 == 0; });
  EXPECT_EQ(Listening::calls(), second);
  auto alive = indices([&](int i) { return !clips[static_cast<std::size_t>(i)].expired(); });
  EXPECT_EQ(alive, indices([](int i) { return i % 4 < 2; }));  // those that left were let go
  // Leaving by the thousand outside a dispatch, then listening again in a new order.
  for (int i = 0; i < n; i += 4) clip(i)->unlisten();
  std::vector<std::shared_ptr<Listening>> kept;
  for (int i = 1; i < n; i += 4) kept.push_back(clip(i));
  for (auto& k : kept) k->unlisten();
  EXPECT_EQ(h.player().enterFrameObjectCount(), 1u);
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) (*it)->listen();
  Listening::calls().clear();
  h.step();
  auto third = indices([](int i) { return i % 4 == 1; });
  std::reverse(third.begin(), third.end());
  EXPECT_EQ(Listening::calls(), third);
  EXPECT_EQ(h.player().enterFrameObjectCount(), kept.size() + 1);
  Listening::rule() = nullptr;
}

// An exception other than ScriptAbort (a tracker that fails to build, caught by the script that
// built it) passes through the nested handler calls; the runner still runs frame-1 scripts.
TEST_F(Tick, AnotherExceptionThroughAHandlerLeavesTheScriptRunnerWorking) {
  int key = 0;
  root->addEventListener(
      "boom", rt::listener(&key, [](rt::Event&) { throw std::runtime_error("a failing build"); }));
  h.runtime().scripts().run("outer script", [&] {
    try {
      rt::Event e("boom");
      root->dispatchEvent(e);
    } catch (const std::runtime_error&) {
      Recorder::journal().push_back("caught");
    }
  });
  EXPECT_FALSE(h.runtime().scripts().inScript());
  h.runtime().scripts().run("later script", [&] { root->addChild(rt::make<Fx>()); });
  EXPECT_EQ(Recorder::journal(), (Journal{"caught", "Fx1"}));
}

// A clip made between ticks outside any script runs its frame 1 before the next tick moves it.
TEST_F(Tick, AClipMadeBetweenTicksKeepsItsFrameOneScript) {
  auto fx = rt::make<Fx>();
  root->addChild(fx);
  h.step();
  EXPECT_EQ(Recorder::journal(), (Journal{"Fx1", "Fx2"}));
}

// A held picture counts ticks: asked in a tick, that tick's picture is the first held; asked
// between ticks, the next tick's. A hold never shortens one in force and is cut to the limit.
TEST_F(Tick, APictureHoldCountsThePicturesFromTheOneInProgress) {
  rt::Stage& stage = *h.player().stage();
  auto held = [&](int ticks) {
    std::vector<bool> seen;
    for (int i = 0; i < ticks; ++i) {
      h.step();
      seen.push_back(stage.pictureHeld());
    }
    return seen;
  };
  auto a = ticker("a");
  a->extra = [&](Ticker& self) {
    self.extra = nullptr;
    stage.holdPicture(2);
  };
  EXPECT_EQ(held(3), (std::vector<bool>{true, true, false}));

  stage.holdPicture(2);
  stage.holdPicture(1);
  EXPECT_EQ(held(3), (std::vector<bool>{true, true, false}));

  stage.holdPicture(100);
  std::vector<bool> cut(rt::Stage::kMaxHeldPictures, true);
  cut.push_back(false);
  EXPECT_EQ(held(rt::Stage::kMaxHeldPictures + 1), cut);
}

TEST_F(Tick, HeadlessRunOfTheRealMainTimeline) {
  zt::Harness real(zt::realMovie());
  auto main = real.start();
  EXPECT_EQ(main->totalFrames(), 51);
  real.step(49);
  EXPECT_EQ(main->currentFrame(), 50);
  EXPECT_EQ(main->currentScene(), "Scene 1");
  real.step();
  EXPECT_EQ(main->currentFrame(), 1);
  EXPECT_EQ(main->currentScene(), "Scene 2");
  real.step();
  EXPECT_EQ(main->timelineFrame(), 1);  // wrapped
}

}  // namespace
