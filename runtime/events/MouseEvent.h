/*
 * Adds the pointer's stage and local coordinates to Event; unlike KeyboardEvent, whether it
 * bubbles is chosen by each caller.
 */
#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace rt {

// Pointer events: stage coordinates and the target's own coordinates of the pointer.
class MouseEvent : public Event {
 public:
  static inline const std::string CLICK = "click";
  static inline const std::string MOUSE_DOWN = "mouseDown";
  static inline const std::string MOUSE_UP = "mouseUp";
  static inline const std::string MOUSE_MOVE = "mouseMove";
  static inline const std::string ROLL_OVER = "rollOver";
  static inline const std::string ROLL_OUT = "rollOut";

  MouseEvent(std::string type, bool bubbles, double stageX, double stageY, double localX,
             double localY)
      : Event(std::move(type), bubbles),
        stageX(stageX),
        stageY(stageY),
        localX(localX),
        localY(localY) {}

  double stageX, stageY;
  double localX, localY;
  // Not a constructor argument: it stays false unless set after construction, before the event is
  // dispatched.
  bool buttonDown = false;
};

}  // namespace rt
