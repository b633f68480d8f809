#pragma once

#include <string>
#include <utility>

#include "analytics/data/UTMCookie.h"

namespace wa::data {

// The session marker: lives in memory only, no lifetime.
class UTMC : public UTMCookie {
 public:
  explicit UTMC(double domainHash = NaN);

  double domainHash() const { return number(0); }
  void domainHash(double value) { setNumber(0, value); }
};

}  // namespace wa::data
