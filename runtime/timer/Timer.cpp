/*
 * Runs one timer's state. start() registers the timer with the runtime's scheduler once and sets
 * its due time, and start, stop and delay changes each bump a generation number. The scheduler
 * later posts fire() with the generation it saw. fire() drops a stale call, counts the tick, stops
 * on the last repeat and dispatches TIMER, then TIMER_COMPLETE.
 */
#include "runtime/timer/Timer.h"

#include <cmath>
#include <memory>
#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/time/Clock.h"
#include "runtime/timer/TimerScheduler.h"

namespace rt {

namespace {
// NaN fails both tests, so it is rejected just like negative or infinite delays.
bool validDelay(double delay) {
  return delay >= 0 && std::isfinite(delay);
}
}  // namespace

Timer::Timer(double delay, int repeatCount) : delay_(delay), repeatCount_(repeatCount) {
  if (!validDelay(delay)) warnLog("timer: delay " + std::to_string(delay) + " is not valid");
}

void Timer::setDelay(double delay) {
  if (!validDelay(delay)) {
    warnLog("timer: delay " + std::to_string(delay) + " ignored");
    return;
  }
  delay_ = delay;
  if (running_) {
    // A tick already posted under the old delay now carries a stale generation and is dropped.
    ++generation_;
    dueMs_ = Runtime::current().clock().elapsedMs() + delay_;
  }
}

void Timer::setRepeatCount(int repeatCount) {
  repeatCount_ = repeatCount;
  if (running_ && repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
  if (running_) return;
  if (!validDelay(delay_)) {
    warnLog("timer: not started, delay " + std::to_string(delay_) + " is not valid");
    return;
  }
  // The scheduler keeps only a weak pointer, so the timer must already be owned by a shared_ptr.
  auto self = std::static_pointer_cast<Timer>(weak_from_this().lock());
  if (!self) {
    errorLog("timer: not started, it is not held by a std::shared_ptr");
    return;
  }
  auto& scheduler = Runtime::current().timers();
  running_ = true;
  ++generation_;
  dueMs_ = scheduler.clock().elapsedMs() + delay_;
  // scheduled_ stays true while the scheduler still lists the timer, so a quick restart does not
  // add it twice.
  if (!scheduled_) scheduler.add(self);
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  ++generation_;
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::fire(std::uint64_t generation) {
  firePending_ = false;
  if (generation != generation_ || !running_) return;
  ++currentCount_;
  const bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
  // Stopping first means listeners see running() false. With repeatCount 3, the third fire reaches
  // count 3 and completes.
  if (complete) stop();
  TimerEvent tick(TimerEvent::TIMER);
  dispatchEvent(tick);
  if (complete) {
    TimerEvent done(TimerEvent::TIMER_COMPLETE);
    dispatchEvent(done);
  }
}

}  // namespace rt
