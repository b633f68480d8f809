#pragma once

#include <string>
#include <utility>

#include "analytics/data/UTMCookie.h"
#include "analytics/utils/Timespan.h"

namespace wa::data {

// The campaign record: how the visit came, and when.
class UTMZ : public UTMCookie {
 public:
  // Lifetime in seconds given to new records; the cookie store sets it from the configuration.
  static inline double defaultTimespan = utils::Timespan::sixmonths;

  explicit UTMZ(double domainHash = NaN, double campaignCreation = NaN,
                double campaignSessions = NaN, double responseCount = NaN,
                std::string campaignTracking = "");

  double domainHash() const { return number(0); }
  void domainHash(double value) { setNumber(0, value); }
  double campaignCreation() const { return number(1); }
  void campaignCreation(double value) { setNumber(1, value); }
  double campaignSessions() const { return number(2); }
  void campaignSessions(double value) { setNumber(2, value); }
  double responseCount() const { return number(3); }
  void responseCount(double value) { setNumber(3, value); }
  const std::string& campaignTracking() const { return text(4); }
  void campaignTracking(std::string value) { setText(4, std::move(value)); }
};

}  // namespace wa::data
