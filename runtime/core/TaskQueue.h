#pragma once

#include <deque>
#include <functional>

namespace rt {

// Work that arrived between ticks (input, activation, network completions, timer events). The
// tick delivers it first, in arrival order; work posted while delivering waits for the next tick.
class TaskQueue {
 public:
  void post(std::function<void()> task) { tasks_.push_back(std::move(task)); }
  // Runs the tasks queued before this call, each as a guarded script call.
  void deliver();
  bool empty() const { return tasks_.empty(); }

 private:
  std::deque<std::function<void()>> tasks_;
};

// Shorthand for Runtime::current().tasks().post(...).
void postBetweenTicks(std::function<void()> task);

}  // namespace rt
