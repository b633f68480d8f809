#pragma once

#include <memory>
#include <vector>

namespace rt {

class Clock;
class TaskQueue;
class Timer;

// The running timers of one runtime. poll() runs at the start of every tick, after the clock:
// each timer that fell due posts one tick to the between-tick queue. A timer fires at most once
// per tick; after a late tick the next is due one delay later (no burst of missed ticks).
class TimerScheduler {
 public:
  TimerScheduler(const Clock& clock, TaskQueue& tasks) : clock_(clock), tasks_(tasks) {}

  void add(const std::shared_ptr<Timer>& timer);
  void poll();
  const Clock& clock() const { return clock_; }

 private:
  const Clock& clock_;
  TaskQueue& tasks_;
  std::vector<std::weak_ptr<Timer>> timers_;
};

}  // namespace rt
