/*
 * Builds the promotion's analytics tracker at most once per runtime and keeps it, or a null
 * result, in a per-runtime service slot.
 */
#include "shell/promo/PromoTracker.h"

#include "analytics/AnalyticsTracker.h"
#include "runtime/core/Runtime.h"
#include "shell/GameSettings.h"
#include "shell/Trackers.h"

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
  // This is marked before building, so a failed build is not retried and later calls get the same
  // null.
  slot.tried = true;
  slot.tracker = makeTracker(display, gameSettings().promotionAccount, false, "promotion",
                             "the promotion reports no page views");
  return slot.tracker;
}

}  // namespace shell::promo
