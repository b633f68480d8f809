#pragma once

#include <cstdint>

#include "runtime/events/EventDispatcher.h"
#include "runtime/timer/TimerEvent.h"

namespace rt {

// The original's Timer: after each `delay` ms it dispatches TIMER; with a repeat count above 0
// it stops after that many and dispatches TIMER_COMPLETE (0 or less repeats without end). Events
// are delivered between ticks, never from inside start(). Hold it by std::shared_ptr: the
// runtime keeps only a weak reference, so a timer nobody holds stops.
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delay, int repeatCount = 0);

  double delay() const { return delay_; }
  // Takes effect at once: a running timer waits the new delay from now.
  void setDelay(double delay);
  int repeatCount() const { return repeatCount_; }
  // A running timer that has already reached the new count stops without completing.
  void setRepeatCount(int repeatCount);
  int currentCount() const { return currentCount_; }
  bool running() const { return running_; }

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();

 private:
  friend class TimerScheduler;
  void fire(std::uint64_t generation);

  double delay_;
  int repeatCount_;
  int currentCount_ = 0;
  bool running_ = false;
  // Bumped by start, stop and delay changes: a tick posted before that is dropped.
  std::uint64_t generation_ = 0;
  double dueMs_ = 0;
  bool scheduled_ = false;
  bool firePending_ = false;
};

}  // namespace rt
