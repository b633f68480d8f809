#pragma once

#include <string>
#include <utility>

#include "analytics/data/UTMCookie.h"

namespace wa::data {

// The digest of the other records; no lifetime.
class UTMK : public UTMCookie {
 public:
  explicit UTMK(double hash = NaN);

  double hash() const { return number(0); }
  void hash(double value) { setNumber(0, value); }
};

}  // namespace wa::data
