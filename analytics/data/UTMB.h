#pragma once

#include <string>
#include <utility>

#include "analytics/data/UTMCookie.h"
#include "analytics/utils/Timespan.h"

namespace wa::data {

// The session record: hits sent, rate-limit tokens and their last refill.
class UTMB : public UTMCookie {
 public:
  // Lifetime in seconds given to new records; the cookie store sets it from the configuration.
  static inline double defaultTimespan = utils::Timespan::thirtyminutes;

  explicit UTMB(double domainHash = NaN, double trackCount = NaN, double token = NaN,
                double lastTime = NaN);

  double domainHash() const { return number(0); }
  void domainHash(double value) { setNumber(0, value); }
  double trackCount() const { return number(1); }
  void trackCount(double value) { setNumber(1, value); }
  double token() const { return number(2); }
  void token(double value) { setNumber(2, value); }
  double lastTime() const { return number(3); }
  void lastTime(double value) { setNumber(3, value); }
};

}  // namespace wa::data
