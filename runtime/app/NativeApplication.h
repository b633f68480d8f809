#pragma once

#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {

class TaskQueue;

struct SystemIdleMode {
  static inline const std::string NORMAL = "normal";
  static inline const std::string KEEP_AWAKE = "keepAwake";
};

// The application object: ACTIVATE and DEACTIVATE as the application comes to the foreground or
// goes to the background, and the system idle mode. The front end reports the changes; they are
// delivered between ticks in the order reported. Listeners never keep their owner alive (every
// listener is weak): the handler of an owner that is gone is dropped.
class NativeApplication : public EventDispatcher {
 public:
  explicit NativeApplication(TaskQueue& tasks) : tasks_(tasks) {}

  // The current runtime's application.
  static NativeApplication& nativeApplication();

  const std::string& systemIdleMode() const { return systemIdleMode_; }
  // "normal" or "keepAwake"; anything else is logged and ignored.
  void setSystemIdleMode(const std::string& mode);

  // Called by the front end; the event follows between ticks.
  void queueActivate();
  void queueDeactivate();
  // As of the last delivered notification (active until a deactivation is delivered).
  bool active() const { return active_; }

 private:
  void queue(bool activate);

  TaskQueue& tasks_;
  std::string systemIdleMode_ = SystemIdleMode::NORMAL;
  bool active_ = true;
};

}  // namespace rt
