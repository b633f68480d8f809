#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/Clip.h"
#include "runtime/core/ScriptAbort.h"
#include "tests/support/Harness.h"

namespace {

// A root of two frames whose clip "probe" (three frames) is placed on frame 1 only.
const char* kMovie = R"({"main": "Root", "symbols": [
  {"name": "Root", "frames": 2, "children": [
    {"name": "probe", "symbol": "Probe", "first": 1, "last": 1}]},
  {"name": "Probe", "class": "Probe", "frames": 3}
]})";

// A clip with frame scripts on frames 1 and 3 and a guarded per-frame handler.
struct Probe : kit::Clip {
  struct Vars {
    int n = 0;
  };
  std::optional<Vars> allVars;
  std::vector<int> framesRun;
  int progs = 0;
  int guarded = 0;

  Probe() {
    frameScript(1, &Probe::frame1);
    frameScript(3, &Probe::frame3);
  }
  void frame1() {
    framesRun.push_back(currentFrame());
    allVars.emplace();
    addEventListener(rt::Event::ENTER_FRAME, this, &Probe::prog);
  }
  void frame3() {
    framesRun.push_back(currentFrame());
    stop();
  }
  void prog() {
    if (!onStage(&Probe::prog)) {
      ++guarded;
      return;
    }
    ++progs;
    kit::vars(allVars, *this).n += 1;
  }
};

std::shared_ptr<Probe> start(zt::Harness& h) {
  h.classes().add<Probe>("Probe");
  auto root = h.start();
  root->stop();
  return root->child<Probe>("probe");
}

TEST(Clip, FrameScriptsAreRegisteredByTheirFrameNumberFromOne) {
  zt::Harness h(kMovie);
  auto probe = start(h);
  h.step(4);
  EXPECT_EQ(probe->framesRun, (std::vector<int>{1, 3}));
  EXPECT_EQ(probe->currentFrame(), 3);
}

// Off the stage the guard drops allVars and removes the handler, once: it never runs again.
TEST(Clip, TheStageGuardEndsTheHandlerOnceOffTheStage) {
  zt::Harness h(kMovie);
  auto probe = start(h);
  h.step(2);
  EXPECT_EQ(probe->progs, 2);
  EXPECT_EQ(probe->allVars->n, 2);

  h.root()->gotoAndStop(2);  // the probe's span ends: it leaves the stage
  ASSERT_EQ(probe->stage(), nullptr);
  EXPECT_TRUE(probe->hasListener(rt::Event::ENTER_FRAME, probe.get(), &Probe::prog));
  h.step(3);
  EXPECT_EQ(probe->guarded, 1);
  EXPECT_EQ(probe->progs, 2);
  EXPECT_FALSE(probe->allVars.has_value());
  EXPECT_FALSE(probe->hasListener(rt::Event::ENTER_FRAME, probe.get(), &Probe::prog));
}

TEST(Clip, NullAllVarsAndNoStageEndTheScript) {
  zt::Harness h(kMovie);
  auto probe = start(h);
  probe->allVars.reset();
  try {
    kit::vars(probe->allVars, *probe);
    FAIL() << "no abort";
  } catch (const rt::ScriptAbort& e) {
    EXPECT_EQ(std::string(e.what()), "allVars of " + rt::describe(*probe) + " is null");
  }
  h.root()->gotoAndStop(2);
  EXPECT_THROW(kit::stageOf(*probe), rt::ScriptAbort);
}

}  // namespace
