/*
 * Ends an idle user's session on a timer. A repeating loop timer calls checkForIdle, which
 * compares the time since the last stage MOUSE_MOVE with the inactivity limit and then starts the
 * session timer. When that timer completes, endSession resets the buffer's current session. Mouse
 * movement records the time and resets a running session timer, so it can only be started again
 * after another full idle period.
 */
#include "analytics/core/IdleTimer.h"

#include <stdexcept>
#include <utility>

#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"

namespace wa::core {

using debug::VisualDebugMode;

IdleTimer::IdleTimer(std::shared_ptr<v4::Configuration> config,
                     std::shared_ptr<debug::DebugConfiguration> debug, rt::DisplayObject& display,
                     std::shared_ptr<Buffer> buffer)
    : debug_(std::move(debug)), buffer_(std::move(buffer)) {
  const double idleLoop = config->idleLoop;
  const double idleTimeout = config->idleTimeout;
  const double sessionTimeout = config->sessionTimeout;
  // Configuration values are in seconds, while the timers and rt::getTimer count milliseconds, so
  // an idleLoop of 5 gives a 5000 ms check.
  loop_ = std::make_shared<rt::Timer>(idleLoop * 1000, 0);
  session_ = std::make_shared<rt::Timer>(sessionTimeout * 1000, 1);
  rt::Stage* stage = display.stage();
  lastMove_ = rt::getTimer();
  // Because lastMove_ starts at construction time, idleness is measured from the moment the
  // tracker is created.
  inactivity_ = idleTimeout * 1000;
  loop_->addEventListener(rt::TimerEvent::TIMER, this, &IdleTimer::checkForIdle);
  session_->addEventListener(rt::TimerEvent::TIMER_COMPLETE, this, &IdleTimer::endSession);
  // The stage check comes after the timers are built, but loop_ is started only at the end, so a
  // throw here leaves no timer running.
  if (stage == nullptr) {
    throw std::runtime_error(
        "TypeError: Error #1009: Cannot access a property or method of a null object reference.");
  }
  stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &IdleTimer::onMouseMove);
  stage_ = stage->weak_from_this();
  info("delay: " + rt::es::numberToString(idleLoop) +
       "sec , inactivity: " + rt::es::numberToString(idleTimeout) +
       "sec, sessionTimeout: " + rt::es::numberToString(sessionTimeout));
  loop_->start();
}

IdleTimer::~IdleTimer() {
  // The stage outlives a dropped tracker: leave no handler behind on it.
  if (auto stage = stage_.lock()) {
    stage->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &IdleTimer::onMouseMove);
  }
  // Both timers are stopped so that neither one dispatches to this object's handlers after it is
  // destroyed.
  loop_->stop();
  session_->stop();
}

void IdleTimer::info(const std::string& message) {
  // Messages are logged only when a debug configuration was given, and then at the geek level.
  if (debug_) debug_->info(message, &VisualDebugMode::geek);
}

void IdleTimer::checkForIdle(rt::TimerEvent&) {
  // For example, with inactivity_ 30000, lastMove_ 10000 and a tick at 45000, the gap is 35000 ≥
  // 30000 and the timer starts. While it runs, later ticks leave it alone.
  if (rt::getTimer() - lastMove_ >= inactivity_ && !session_->running()) {
    info("session timer start");
    session_->start();
  }
}

void IdleTimer::onMouseMove(rt::MouseEvent&) {
  lastMove_ = rt::getTimer();
  // Resetting the running countdown means endSession fires only after an unbroken idle period.
  if (session_->running()) {
    info("session timer reset");
    session_->reset();
  }
}

void IdleTimer::endSession(rt::TimerEvent&) {
  // The handler is detached while the session is reset and reattached last, so no TIMER_COMPLETE
  // dispatched in between reaches it.
  session_->removeEventListener(rt::TimerEvent::TIMER_COMPLETE, this, &IdleTimer::endSession);
  info("session timer end session");
  session_->reset();
  buffer_->resetCurrentSession();
  info(buffer_->utmb()->toString());
  info(buffer_->utmc()->toString());
  session_->addEventListener(rt::TimerEvent::TIMER_COMPLETE, this, &IdleTimer::endSession);
}

}  // namespace wa::core
