/*
 * Delivers queued work and lets any code post to the current runtime's queue.
 */
#include "runtime/core/TaskQueue.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/Script.h"

namespace rt {

void TaskQueue::deliver() {
  std::deque<std::function<void()>> now;
  // Swapping the queue out first makes tasks posted while running wait for a later call.
  now.swap(tasks_);
  for (auto& task : now) runScript("event delivery", task);
}

void postBetweenTicks(std::function<void()> task) {
  Runtime::current().tasks().post(std::move(task));
}

}  // namespace rt
