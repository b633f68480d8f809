#pragma once

#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace wa {
class AnalyticsTracker;
}

namespace wa::events {

// Sent by a tracker facade; READY when its build is complete.
class AnalyticsEvent : public rt::Event {
 public:
  static inline const std::string READY = "ready";

  AnalyticsEvent(std::string type, AnalyticsTracker* tracker, bool bubbles = false,
                 bool cancelable = false)
      : rt::Event(std::move(type), bubbles), tracker(tracker), cancelable_(cancelable) {}

  // The tracker that sent the event.
  AnalyticsTracker* tracker;

  bool cancelable() const { return cancelable_; }
  std::unique_ptr<AnalyticsEvent> clone() const {
    return std::make_unique<AnalyticsEvent>(type(), tracker, bubbles(), cancelable_);
  }

 private:
  bool cancelable_;
};

}  // namespace wa::events
