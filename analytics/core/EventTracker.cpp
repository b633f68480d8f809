/*
 * Binds a category name to a tracker and forwards each event through the parent under that name.
 */
#include "analytics/core/EventTracker.h"

#include <utility>

namespace wa::core {

EventTracker::EventTracker(std::string name, v4::WebAnalyticsAPI& parent)
    : name(std::move(name)), parent_(&parent) {}

bool EventTracker::trackEvent(const std::string& action, const std::optional<std::string>& label,
                              double value) {
  return parent_->trackEvent(name, action, label, value);
}

}  // namespace wa::core
