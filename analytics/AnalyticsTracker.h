#pragma once

#include <string>

namespace wa {

// What the game uses of a tracker: one page view per call, never failing the caller. The
// tracker facade implements it.
class AnalyticsTracker {
 public:
  virtual ~AnalyticsTracker() = default;
  virtual void trackPageview(const std::string& pageURL) = 0;
};

}  // namespace wa
