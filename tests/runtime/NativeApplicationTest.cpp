/*
 * Tests the application singleton's activation notifications and its idle-mode setting under a
 * test runtime. Queued activate and deactivate notifications, and callbacks posted between ticks,
 * are held until deliverArrivals and then run in the order they were posted. active() changes only
 * as each notification is delivered. A listener whose clip has been destroyed is removed.
 * setSystemIdleMode keeps only its two exact strings and logs one warning for each other value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/app/NativeApplication.h"
#include "runtime/core/TaskQueue.h"
#include "tests/support/TestRuntime.h"

namespace {

// Records each notification it receives into seen, which must be set before any notification is
// delivered because it is dereferenced without a check.
struct ActivationClip : rt::EventDispatcher {
  std::vector<std::string>* seen = nullptr;
  void handleActivate(rt::Event& e) {
    // Reading active() inside the handler shows the flag is already updated when the activate
    // listener runs, so the test expects "activate active".
    seen->push_back("activate " + std::string(rt::NativeApplication::nativeApplication().active()
                                                  ? "active"
                                                  : "inactive"));
    // Changing the idle mode from inside a handler must take effect; the first test checks for
    // "keepAwake" afterwards.
    rt::NativeApplication::nativeApplication().setSystemIdleMode(rt::SystemIdleMode::KEEP_AWAKE);
  }
  void handleDeactivate(rt::Event& e) { seen->push_back("deactivate"); }
};

TEST(NativeApplication, NotificationsArriveBetweenTicksInTheOrderReported) {
  zt::TestRuntime t;
  auto& app = rt::NativeApplication::nativeApplication();
  std::vector<std::string> seen;
  auto clip = std::make_shared<ActivationClip>();
  clip->seen = &seen;
  app.addEventListener(rt::Event::ACTIVATE, clip.get(), &ActivationClip::handleActivate);
  app.addEventListener(rt::Event::DEACTIVATE, clip.get(), &ActivationClip::handleDeactivate);

  // Posted before the three queue calls, so "touch" comes first in the expected order.
  rt::postBetweenTicks([&] { seen.push_back("touch"); });
  app.queueDeactivate();
  app.queueActivate();
  app.queueDeactivate();
  EXPECT_TRUE(seen.empty());
  // None of the three queued changes has applied yet, so the application still reports active.
  EXPECT_TRUE(app.active());
  t.runtime().deliverArrivals();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"touch", "deactivate", "activate active", "deactivate"}));
  EXPECT_FALSE(app.active());
  EXPECT_EQ(app.systemIdleMode(), "keepAwake");
}

TEST(NativeApplication, WeakListenerOfAGoneClipIsDropped) {
  zt::TestRuntime t;
  auto& app = t.runtime().application();
  std::vector<std::string> seen;
  auto clip = std::make_shared<ActivationClip>();
  clip->seen = &seen;
  app.addEventListener(rt::Event::DEACTIVATE, clip.get(), &ActivationClip::handleDeactivate);
  app.queueDeactivate();
  // The clip is destroyed after its notification is queued but before delivery, so the handler
  // must not run and the listener must be gone afterwards.
  clip.reset();
  t.runtime().deliverArrivals();
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(app.hasEventListener(rt::Event::DEACTIVATE));
}

TEST(NativeApplication, SystemIdleModeAcceptsOnlyItsTwoValues) {
  zt::TestRuntime t;
  auto& app = t.runtime().application();
  EXPECT_EQ(app.systemIdleMode(), "normal");
  // An empty string, a wrong-case spelling and an unrelated word are each rejected with one
  // warning, so three warnings in all.
  for (const char* bad : {"", "KEEPAWAKE", "awake"}) app.setSystemIdleMode(bad);
  EXPECT_EQ(app.systemIdleMode(), "normal");
  EXPECT_EQ(t.log().lines(rt::LogLevel::warning).size(), 3u);
  app.setSystemIdleMode("keepAwake");
  app.setSystemIdleMode("normal");
  EXPECT_EQ(app.systemIdleMode(), "normal");
}

}  // namespace
