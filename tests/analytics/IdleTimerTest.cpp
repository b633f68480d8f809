#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "analytics/core/IdleTimer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/time/Clock.h"
#include "tests/analytics/Doubles.h"
#include "tests/support/Harness.h"

namespace {

using wa::core::Buffer;
using wa::core::IdleTimer;

struct IdleTimerTest : ::testing::Test {
  IdleTimerTest() : h(zt::kOneFrameMovie) {
    h.runtime().clock().useVirtualTime();
    h.start();
    debug->mode("geek");  // the timer reports at geek: record everything
    buffer->utmb()->trackCount(7);
    buffer->utmc()->domainHash(1);
  }
  // Moves virtual time to `ms` since start and runs one tick there.
  void runTo(double ms) {
    double now = h.runtime().clock().elapsedMs();
    if (ms > now) h.runtime().clock().advanceVirtualTime(ms - now);
    h.step();
  }
  bool said(const std::string& text) const {
    return std::count(debug->messages.begin(), debug->messages.end(), "info[geek] " + text) > 0;
  }

  zt::Harness h;
  std::shared_ptr<wa::v4::Configuration> config = std::make_shared<wa::v4::Configuration>();
  std::shared_ptr<wat::RecordingDebug> debug = std::make_shared<wat::RecordingDebug>();
  std::shared_ptr<Buffer> buffer = std::make_shared<Buffer>(config, debug, true);
};

TEST_F(IdleTimerTest, AnIdlePointerEndsTheSessionAfterTheSessionDelay) {
  IdleTimer timer(config, debug, *h.root(), buffer);
  EXPECT_TRUE(said("delay: 30sec , inactivity: 60sec, sessionTimeout: 1800"));
  runTo(30'050);  // first check: 30 s idle, below the threshold
  EXPECT_FALSE(timer.sessionTimerRunning());
  runTo(60'100);  // second check: 60 s idle
  EXPECT_TRUE(timer.sessionTimerRunning());
  EXPECT_TRUE(said("session timer start"));

  runTo(60'100 + 1'799'000);
  EXPECT_EQ(buffer->utmb()->trackCount(), 7);
  runTo(60'100 + 1'800'200);
  EXPECT_TRUE(said("session timer end session"));
  EXPECT_FALSE(timer.sessionTimerRunning());
  // Both records were dropped and read back empty; the visitor is left alone.
  EXPECT_TRUE(buffer->hasUTMB());
  EXPECT_TRUE(std::isnan(buffer->utmb()->trackCount()));
  EXPECT_TRUE(std::isnan(buffer->utmc()->domainHash()));
  EXPECT_TRUE(said("UTMB {}"));
  EXPECT_TRUE(said("UTMC {}"));

  // Still idle: the next check starts the session timer again.
  runTo(60'100 + 1'800'200 + 30'100);
  EXPECT_TRUE(timer.sessionTimerRunning());
}

TEST_F(IdleTimerTest, PointerMovementStopsTheSessionTimerAndRestartsTheIdleStretch) {
  IdleTimer timer(config, debug, *h.root(), buffer);
  h.player().pointerMove(10, 10);  // not counting down: only the time is kept
  h.step();
  runTo(40'000);
  EXPECT_FALSE(said("session timer reset"));
  runTo(60'100);  // moved at 0 s: 60 s idle
  ASSERT_TRUE(timer.sessionTimerRunning());

  h.player().pointerMove(20, 20);
  runTo(70'000);
  EXPECT_TRUE(said("session timer reset"));
  EXPECT_FALSE(timer.sessionTimerRunning());
  runTo(120'200);  // checks at about 90 and 120 s: below 60 s since the move
  EXPECT_FALSE(timer.sessionTimerRunning());
  runTo(150'300);
  EXPECT_TRUE(timer.sessionTimerRunning());
  // The timer runs its full delay again.
  runTo(150'300 + 1'799'000);
  EXPECT_EQ(buffer->utmb()->trackCount(), 7);
}

TEST_F(IdleTimerTest, ReadsTheConfigurationOnceAndNeedsAStage) {
  config->idleLoop = 1;
  config->idleTimeout = 2;
  config->sessionTimeout = 5;
  IdleTimer timer(config, debug, *h.root(), buffer);
  config->sessionTimeout = 1'000'000;
  runTo(2'100);
  EXPECT_TRUE(timer.sessionTimerRunning());
  runTo(7'300);
  EXPECT_TRUE(said("session timer end session"));

  auto offStage = std::make_shared<rt::Sprite>();
  EXPECT_THROW(IdleTimer(config, debug, *offStage, buffer), std::runtime_error);
}

TEST_F(IdleTimerTest, AGoneTimerLeavesNoHandlerOnTheStage) {
  { IdleTimer timer(config, debug, *h.root(), buffer); }
  h.player().pointerMove(10, 10);
  runTo(100'000);  // no crash, nothing said
  EXPECT_FALSE(said("session timer start"));
}

}  // namespace
