/*
 * Drains the pending-script queue once no script call is in progress, and gives the free functions
 * their route to the current runtime's runner.
 */
#include "runtime/core/Script.h"

#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

// Holds the flushing flag for a scope, also when another exception than ScriptAbort leaves it.
struct Flushing {
  explicit Flushing(bool& flag) : flag(flag) { flag = true; }
  ~Flushing() { flag = false; }
  bool& flag;
};

}  // namespace

void ScriptRunner::logAbort(const std::string& what, const ScriptAbort& abort) {
  debugLog(what + " ended: " + abort.what());
}

void ScriptRunner::runPending() {
  if (flushing_ || depth_ > 0) return;
  Flushing flushing(flushing_);
  // Scripts that a pending script queues join this same deque and run in this loop, after those
  // queued before them.
  while (!pending_.empty()) {
    auto next = std::move(pending_.front());
    pending_.pop_front();
    Level level(depth_);
    try {
      next();
    } catch (const ScriptAbort& abort) {
      debugLog(std::string("pending frame script ended: ") + abort.what());
    }
  }
}

ScriptRunner& currentScripts() {
  return Runtime::current().scripts();
}

void runScript(std::string_view what, const std::function<void()>& fn) {
  currentScripts().run(what, fn);
}

}  // namespace rt
