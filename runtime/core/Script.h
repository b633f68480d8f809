#pragma once

#include <deque>
#include <functional>
#include <string_view>

namespace rt {

// Runs script and handler calls with the failure model: a ScriptAbort ends the call (logged at
// debug level, earlier effects kept). When the outermost call ends, the pending scripts queued
// meanwhile (frame-1 scripts of freshly created clips) run in the order they were queued. Any
// other exception passes through unchanged and leaves the runner as it was before the call.
class ScriptRunner {
 public:
  // Runs fn guarded. `what` names the call in the log line of an abort.
  void run(std::string_view what, const std::function<void()>& fn);

  // Queues a script to run when the outermost call in progress ends (or at once when none is
  // in progress and flushPending is called).
  void queuePending(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
  void flushPending();
  bool inScript() const { return depth_ > 0; }
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  int depth_ = 0;
  bool flushing_ = false;
  std::deque<std::function<void()>> pending_;
};

// Shorthand for Runtime::current().scripts().run(...).
void runScript(std::string_view what, const std::function<void()>& fn);

}  // namespace rt
