/*
 * Holds the system idle mode and delivers activation changes: queueActivate and queueDeactivate
 * post a task that, when run, sets the active flag and then dispatches ACTIVATE or DEACTIVATE, so
 * active() already matches inside listeners.
 */
#include "runtime/app/NativeApplication.h"

#include <memory>

#include "runtime/core/Runtime.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"

namespace rt {

NativeApplication& NativeApplication::nativeApplication() {
  return Runtime::current().application();
}

void NativeApplication::setSystemIdleMode(const std::string& mode) {
  if (mode != SystemIdleMode::NORMAL && mode != SystemIdleMode::KEEP_AWAKE) {
    warnLog("application: unknown system idle mode \"" + mode + "\" ignored");
    return;
  }
  if (mode != systemIdleMode_) debugLog("application: system idle mode " + mode);
  systemIdleMode_ = mode;
}

void NativeApplication::queueActivate() {
  queue(true);
}

void NativeApplication::queueDeactivate() {
  queue(false);
}

void NativeApplication::queue(bool activate) {
  // The posted task holds only a weak reference, so a queued notification never keeps the
  // application alive; if it is gone by then, the lock fails and nothing happens.
  auto weak = weak_from_this();
  tasks_.post([weak, activate] {
    auto self = std::static_pointer_cast<NativeApplication>(weak.lock());
    if (!self) return;
    self->active_ = activate;
    Event event(activate ? Event::ACTIVATE : Event::DEACTIVATE);
    self->dispatchEvent(event);
  });
}

}  // namespace rt
