#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/TaskQueue.h"
#include "runtime/time/Clock.h"
#include "runtime/timer/Timer.h"
#include "tests/support/TestRuntime.h"

namespace {

// Records "<type> <currentCount> <running> @<tick>" for every event of the timers it watches.
struct Watcher : rt::EventDispatcher {
  rt::Runtime* runtime = nullptr;
  std::vector<std::string> seen;
  std::function<void(rt::Timer&)> onTimer;

  void watch(const std::shared_ptr<rt::Timer>& timer) {
    timer->addEventListener(rt::TimerEvent::TIMER, this, &Watcher::tick);
    timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, this, &Watcher::complete);
  }
  void note(rt::Event& e) {
    auto& timer = static_cast<rt::Timer&>(*e.target());
    seen.push_back(e.type() + " " + std::to_string(timer.currentCount()) +
                   (timer.running() ? " running" : " stopped") + " @" +
                   std::to_string(runtime->clock().ticks()));
  }
  void tick(rt::TimerEvent& e) {
    note(e);
    if (onTimer) onTimer(static_cast<rt::Timer&>(*e.target()));
  }
  void complete(rt::TimerEvent& e) { note(e); }
};

class TimerTest : public ::testing::Test {
 protected:
  TimerTest() {
    t.runtime().clock().useVirtualTime();
    watcher->runtime = &t.runtime();
  }
  std::shared_ptr<rt::Timer> make(double delay, int repeatCount) {
    auto timer = std::make_shared<rt::Timer>(delay, repeatCount);
    watcher->watch(timer);
    return timer;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) t.runtime().deliverArrivals();
  }
  using Seen = std::vector<std::string>;

  zt::TestRuntime t;
  std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
};

TEST_F(TimerTest, FiresAfterItsDelayAtMostOncePerTickAndCompletes) {
  struct Case {
    double delay;
    int repeatCount;
    int ticks;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      // 50 ms is three frames; the last TIMER already sees the timer stopped.
      {50, 2, 10, {"timer 1 running @3", "timer 2 stopped @6", "timerComplete 2 stopped @6"}},
      // Shorter than a frame: once per tick.
      {0,
       3,
       5,
       {"timer 1 running @1", "timer 2 running @2", "timer 3 stopped @3",
        "timerComplete 3 stopped @3"}},
      {10, 2, 5, {"timer 1 running @1", "timer 2 stopped @2", "timerComplete 2 stopped @2"}},
      // Repeat count 0 runs without end, keeping its phase (1000 ms = 60 frames).
      {1000, 0, 180, {"timer 1 running @60", "timer 2 running @120", "timer 3 running @180"}},
  };
  for (const auto& c : cases) {
    watcher->seen.clear();
    auto timer = make(c.delay, c.repeatCount);
    const auto start = t.runtime().clock().ticks();
    timer->start();
    ticks(c.ticks);
    Seen rebased;
    for (const auto& s : watcher->seen) {
      const auto at = s.rfind('@');
      rebased.push_back(s.substr(0, at + 1) + std::to_string(std::stoul(s.substr(at + 1)) - start));
    }
    EXPECT_EQ(rebased, c.seen) << "delay " << c.delay << " repeat " << c.repeatCount;
    timer->stop();
  }
}

TEST_F(TimerTest, EventsComeBetweenTicksNeverFromStart) {
  auto timer = make(0, 1);
  timer->start();
  EXPECT_TRUE(watcher->seen.empty());
  EXPECT_TRUE(timer->running());
  ticks(1);
  EXPECT_EQ(watcher->seen, (Seen{"timer 1 stopped @1", "timerComplete 1 stopped @1"}));
}

TEST_F(TimerTest, StopKeepsTheCountResetClearsItRestartWaitsAFullDelay) {
  auto timer = make(50, 3);
  timer->start();
  ticks(4);  // fired at 3
  timer->stop();
  ticks(10);
  EXPECT_EQ(timer->currentCount(), 1);
  timer->start();  // at 14: due again 50 ms later, at 17
  ticks(3);
  EXPECT_EQ(timer->currentCount(), 2);
  timer->reset();
  EXPECT_FALSE(timer->running());
  EXPECT_EQ(timer->currentCount(), 0);
  timer->start();
  ticks(9);
  EXPECT_EQ(watcher->seen,
            (Seen{"timer 1 running @3", "timer 2 running @17", "timer 1 running @20",
                  "timer 2 running @23", "timer 3 stopped @26", "timerComplete 3 stopped @26"}));
}

TEST_F(TimerTest, ResetByEarlierArrivalInTheSameTickDropsTheDueTick) {
  // Input delivered before the timer's tick in the same tick resets it (the idle timer's rule);
  // started again at once, it waits a full delay from then.
  auto timer = make(50, 1);
  timer->start();
  ticks(2);
  rt::postBetweenTicks([&] {
    timer->reset();
    timer->start();
  });
  ticks(1);  // due now, but the reset arrived first
  EXPECT_TRUE(watcher->seen.empty());
  EXPECT_EQ(timer->currentCount(), 0);
  ticks(3);
  EXPECT_EQ(watcher->seen, (Seen{"timer 1 stopped @6", "timerComplete 1 stopped @6"}));
}

TEST_F(TimerTest, ALongStallGivesOneTickThenTheNormalRhythm) {
  auto timer = make(100, 0);
  timer->start();
  t.runtime().clock().advanceVirtualTime(1000);
  ticks(1);
  EXPECT_EQ(timer->currentCount(), 1);
  ticks(5);  // due 100 ms after the late tick: 6 frames later
  EXPECT_EQ(timer->currentCount(), 1);
  ticks(1);
  EXPECT_EQ(timer->currentCount(), 2);
}

TEST_F(TimerTest, HandlerChangesAndBadSettings) {
  // A handler that shortens the repeat count to what has run stops the timer without completing.
  auto timer = make(0, 5);
  watcher->onTimer = [](rt::Timer& self) {
    if (self.currentCount() == 2) self.setRepeatCount(2);
  };
  timer->start();
  ticks(4);
  EXPECT_EQ(watcher->seen, (Seen{"timer 1 running @1", "timer 2 running @2"}));
  EXPECT_FALSE(timer->running());

  auto bad = std::make_shared<rt::Timer>(std::nan(""), 1);
  bad->start();
  EXPECT_FALSE(bad->running());
  bad->setDelay(-1);
  EXPECT_TRUE(std::isnan(bad->delay()));
  EXPECT_TRUE(t.log().contains("not started"));

  rt::Timer unowned(0, 1);
  unowned.start();
  EXPECT_FALSE(unowned.running());
  EXPECT_TRUE(t.log().contains("not held by a std::shared_ptr"));
}

TEST_F(TimerTest, ATimerOrListenerWhoseOwnerIsGoneStops) {
  auto timer = make(0, 0);
  timer->start();
  timer.reset();  // nobody holds it
  ticks(3);
  EXPECT_TRUE(watcher->seen.empty());

  auto kept = make(0, 0);
  kept->start();
  ticks(1);
  watcher.reset();  // the listener's owner is gone
  ticks(2);
  EXPECT_FALSE(kept->hasEventListener(rt::TimerEvent::TIMER));
  EXPECT_EQ(kept->currentCount(), 3);
}

}  // namespace
