#pragma once

#include <limits>
#include <optional>
#include <string>

#include "analytics/v4/WebAnalyticsAPI.h"

namespace wa::core {

// Sends events whose category is one object name through a tracker.
class EventTracker {
 public:
  std::string name;

  // parent: the tracker that sends the events; it must outlive this object.
  EventTracker(std::string name, v4::WebAnalyticsAPI& parent);

  // The parent's trackEvent with `name` as category; its answer unchanged.
  bool trackEvent(const std::string& action, const std::optional<std::string>& label = std::nullopt,
                  double value = std::numeric_limits<double>::quiet_NaN());

 private:
  v4::WebAnalyticsAPI* parent_;
};

}  // namespace wa::core
