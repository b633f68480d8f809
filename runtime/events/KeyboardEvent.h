#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace rt {

// A key pressed on a hardware keyboard; it goes to the stage's focus (or the stage) and bubbles.
class KeyboardEvent : public Event {
 public:
  static inline const std::string KEY_DOWN = "keyDown";
  static inline const std::string KEY_UP = "keyUp";

  KeyboardEvent(std::string type, double keyCode, double charCode = 0)
      : Event(std::move(type), true), keyCode(keyCode), charCode(charCode) {}

  double keyCode;
  double charCode;
};

}  // namespace rt
