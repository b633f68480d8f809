#include "runtime/timer/TimerScheduler.h"

#include "runtime/core/TaskQueue.h"
#include "runtime/time/Clock.h"
#include "runtime/timer/Timer.h"

namespace rt {

void TimerScheduler::add(const std::shared_ptr<Timer>& timer) {
  timer->scheduled_ = true;
  timers_.push_back(timer);
}

void TimerScheduler::poll() {
  // A microsecond of slack, so that a 50 ms timer started at a virtual frame falls due exactly
  // three frames later despite the rounding of 1000/60.
  const double now = clock_.elapsedMs();
  const double slack = 0.001;
  std::erase_if(timers_, [&](const std::weak_ptr<Timer>& weak) {
    auto timer = weak.lock();
    if (!timer) return true;
    if (!timer->running_) {
      timer->scheduled_ = false;
      return true;
    }
    if (!timer->firePending_ && now + slack >= timer->dueMs_) {
      timer->firePending_ = true;
      const double next = timer->dueMs_ + timer->delay_;
      timer->dueMs_ = next > now + slack ? next : now + timer->delay_;
      tasks_.post([weak, generation = timer->generation_] {
        if (auto t = weak.lock()) t->fire(generation);
      });
    }
    return false;
  });
}

}  // namespace rt
