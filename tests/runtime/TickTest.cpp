#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/core/TaskQueue.h"
#include "tests/runtime/Recorder.h"
#include "tests/support/Harness.h"

namespace {

using Journal = std::vector<std::string>;
using zt::Recorder;

const char* kMovie = R"({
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
  Tick() : h(kMovie) {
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
