/*
 * An Event whose type is one of the two names that Timer dispatches.
 */
#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace rt {

class TimerEvent : public Event {
 public:
  static inline const std::string TIMER = "timer";
  static inline const std::string TIMER_COMPLETE = "timerComplete";

  explicit TimerEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace rt
