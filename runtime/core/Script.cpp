#include "runtime/core/Script.h"

#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/core/Trace.h"

namespace rt {

void ScriptRunner::run(std::string_view what, const std::function<void()>& fn) {
  ++depth_;
  try {
    fn();
  } catch (const ScriptAbort& abort) {
    debugLog(std::string(what) + " ended: " + abort.what());
  }
  --depth_;
  if (depth_ == 0) flushPending();
}

void ScriptRunner::flushPending() {
  if (flushing_ || depth_ > 0) return;
  flushing_ = true;
  while (!pending_.empty()) {
    auto next = std::move(pending_.front());
    pending_.pop_front();
    ++depth_;
    try {
      next();
    } catch (const ScriptAbort& abort) {
      debugLog(std::string("pending frame script ended: ") + abort.what());
    }
    --depth_;
  }
  flushing_ = false;
}

void runScript(std::string_view what, const std::function<void()>& fn) {
  Runtime::current().scripts().run(what, fn);
}

}  // namespace rt
