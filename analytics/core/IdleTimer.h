#pragma once

#include <memory>

#include "analytics/core/Buffer.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/v4/Configuration.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/timer/Timer.h"

namespace wa::core {

// Ends the session of a user who stopped moving the pointer: a repeating check finds the
// pointer idle past idleTimeout and starts a one-shot session timer of sessionTimeout; when it
// runs out the store's session records are reset. Any pointer movement stops that timer. The
// configuration is read once, here.
class IdleTimer {
 public:
  // display must be on the stage (its stage gives the pointer movements); otherwise this throws
  // std::runtime_error.
  IdleTimer(std::shared_ptr<v4::Configuration> config,
            std::shared_ptr<debug::DebugConfiguration> debug, rt::DisplayObject& display,
            std::shared_ptr<Buffer> buffer);
  ~IdleTimer();
  IdleTimer(const IdleTimer&) = delete;
  IdleTimer& operator=(const IdleTimer&) = delete;

  void checkForIdle(rt::TimerEvent& event);
  void endSession(rt::TimerEvent& event);

  bool sessionTimerRunning() const { return session_->running(); }

 private:
  void onMouseMove(rt::MouseEvent& event);
  void info(const std::string& message);

  double lastMove_;
  std::weak_ptr<rt::EventDispatcher> stage_;
  std::shared_ptr<rt::Timer> loop_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::shared_ptr<rt::Timer> session_;
  std::shared_ptr<Buffer> buffer_;
  double inactivity_;
};

}  // namespace wa::core
