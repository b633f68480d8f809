#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rt {
class DisplayObject;
}
namespace wa {
class AnalyticsTracker;
}

namespace shell {

// The game's analytics trackers (the start-up's and the promotion's), built through the one
// tracker factory of the game settings (GameSettings::trackerFactory). Analytics never stops
// the game: nothing here throws.

// A tracker for `account` on `display`, or null: without a factory the warning
// "analytics is not available: <withoutFactory>", and a factory that throws the warning
// "<use> tracker could not be built: <reason>" (use: "analytics", "promotion").
std::shared_ptr<wa::AnalyticsTracker> makeTracker(rt::DisplayObject& display,
                                                  const std::string& account, bool visualDebug,
                                                  std::string_view use,
                                                  std::string_view withoutFactory);

// A page view through a tracker (nothing without one); a failure is the warning
// "<use> page view failed: <reason>".
void trackPage(wa::AnalyticsTracker* tracker, const std::string& page, std::string_view use);

}  // namespace shell
