/*
 * Builds and uses analytics trackers so that no failure reaches the game. makeTracker asks the
 * settings' factory for a tracker and turns a missing factory or a thrown exception into a warning
 * and null. trackPage skips a null tracker and turns a failed page view into a warning.
 */
#include "shell/Trackers.h"

#include <exception>

#include "analytics/AnalyticsTracker.h"
#include "runtime/core/Trace.h"
#include "shell/GameSettings.h"

namespace shell {

std::shared_ptr<wa::AnalyticsTracker> makeTracker(rt::DisplayObject& display,
                                                  const std::string& account, bool visualDebug,
                                                  std::string_view use,
                                                  std::string_view withoutFactory) {
  const GameSettings& settings = gameSettings();
  if (!settings.trackerFactory) {
    rt::warnLog("analytics is not available: " + std::string(withoutFactory));
    return nullptr;
  }
  try {
    return settings.trackerFactory(display, account, "AS3", visualDebug);
  } catch (const std::exception& e) {
    rt::warnLog(std::string(use) + " tracker could not be built: " + e.what());
  }
  // Reached only after a caught exception.
  return nullptr;
}

void trackPage(wa::AnalyticsTracker* tracker, const std::string& page, std::string_view use) {
  if (!tracker) return;
  try {
    tracker->trackPageview(page);
  } catch (const std::exception& e) {
    rt::warnLog(std::string(use) + " page view failed: " + e.what());
  }
}

}  // namespace shell
