#pragma once

#include <string>

#include "runtime/events/Event.h"

namespace rt {

// A click on a link of a text field whose target is "event:WORD"; `text` is WORD.
class TextEvent : public Event {
 public:
  static inline const std::string LINK = "link";

  TextEvent(std::string type, std::string text, bool bubbles = true)
      : Event(std::move(type), bubbles), text(std::move(text)) {}

  std::string text;
};

}  // namespace rt
