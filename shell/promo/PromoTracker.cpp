#include "shell/promo/PromoTracker.h"

#include <exception>
#include <string>

#include "analytics/AnalyticsTracker.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "shell/GameSettings.h"

namespace shell::promo {

namespace {

// One per runtime: the tracker and whether building it was tried.
struct TrackerSlot {
  bool tried = false;
  std::shared_ptr<wa::AnalyticsTracker> tracker;
};

}  // namespace

std::shared_ptr<wa::AnalyticsTracker> promotionTracker(rt::DisplayObject& display) {
  auto& slot = rt::Runtime::current().service<TrackerSlot>();
  if (slot.tried) return slot.tracker;
  slot.tried = true;
  const GameSettings& settings = gameSettings();
  if (!settings.trackerFactory) {
    rt::warnLog("analytics is not available: the promotion reports no page views");
    return nullptr;
  }
  try {
    slot.tracker = settings.trackerFactory(display, settings.promotionAccount, "AS3", false);
  } catch (const std::exception& e) {
    rt::warnLog(std::string("promotion tracker could not be built: ") + e.what());
  }
  return slot.tracker;
}

}  // namespace shell::promo
