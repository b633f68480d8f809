#include "runtime/core/Script.h"

#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

// Holds one level of script depth (and the flushing flag) for a scope, also when another
// exception than ScriptAbort leaves it: the runner stays usable for the rest of the run.
struct Level {
  explicit Level(int& depth) : depth(depth) { ++depth; }
  ~Level() { --depth; }
  int& depth;
};
struct Flushing {
  explicit Flushing(bool& flag) : flag(flag) { flag = true; }
  ~Flushing() { flag = false; }
  bool& flag;
};

}  // namespace

void ScriptRunner::run(std::string_view what, const std::function<void()>& fn) {
  {
    Level level(depth_);
    try {
      fn();
    } catch (const ScriptAbort& abort) {
      debugLog(std::string(what) + " ended: " + abort.what());
    }
  }
  if (depth_ == 0) flushPending();
}

void ScriptRunner::flushPending() {
  if (flushing_ || depth_ > 0) return;
  Flushing flushing(flushing_);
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

void runScript(std::string_view what, const std::function<void()>& fn) {
  Runtime::current().scripts().run(what, fn);
}

}  // namespace rt
