#pragma once

#include <memory>

namespace rt {
class DisplayObject;
}
namespace wa {
class AnalyticsTracker;
}

namespace shell::promo {

// The promotion's analytics tracker of this run: built through the game's tracker factory with
// the promotion account at the first showing, then reused for every later showing. Null when
// the factory is missing or failed (logged once; the panel goes on without page views).
std::shared_ptr<wa::AnalyticsTracker> promotionTracker(rt::DisplayObject& display);

}  // namespace shell::promo
