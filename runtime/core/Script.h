#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/ScriptAbort.h"

namespace rt {

// Runs script and handler calls with the failure model: a ScriptAbort ends the call (logged at
// debug level, earlier effects kept). When the outermost call ends, the pending scripts queued
// meanwhile (frame-1 scripts of freshly created clips) run in the order they were queued. Any
// other exception passes through unchanged and leaves the runner as it was before the call.
class ScriptRunner {
 public:
  // Runs fn guarded. `what` names the call in the log line of an abort.
  void run(std::string_view what, const std::function<void()>& fn) {
    runNamed([what] { return std::string(what); }, fn);
  }
  // As run, with the name made by `name()` only when the call aborts (the tick's hot paths
  // build no text for calls that end well).
  template <class Name>
  void runNamed(const Name& name, const std::function<void()>& fn) {
    {
      Level level(depth_);
      try {
        fn();
      } catch (const ScriptAbort& abort) {
        logAbort(name(), abort);
      }
    }
    if (depth_ == 0) flushPending();
  }

  // Queues a script to run when the outermost call in progress ends (or at once when none is
  // in progress and flushPending is called).
  void queuePending(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
  // Runs the queued scripts unless a call is in progress. Inline: the tick asks after every
  // clip's advance, and mostly nothing is queued.
  void flushPending() {
    if (!pending_.empty()) runPending();
  }
  bool inScript() const { return depth_ > 0; }
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  // Holds one level of script depth for a scope, also when another exception than ScriptAbort
  // leaves it: the runner stays usable for the rest of the run.
  struct Level {
    explicit Level(int& depth) : depth(depth) { ++depth; }
    ~Level() { --depth; }
    int& depth;
  };
  static void logAbort(const std::string& what, const ScriptAbort& abort);
  void runPending();

  int depth_ = 0;
  bool flushing_ = false;
  std::deque<std::function<void()>> pending_;
};

// Shorthand for Runtime::current().scripts().run(...).
void runScript(std::string_view what, const std::function<void()>& fn);
// The current runtime's runner (Runtime::current().scripts()).
ScriptRunner& currentScripts();
// Shorthand for Runtime::current().scripts().runNamed(...).
template <class Name>
void runScriptNamed(const Name& name, const std::function<void()>& fn) {
  currentScripts().runNamed(name, fn);
}

}  // namespace rt
