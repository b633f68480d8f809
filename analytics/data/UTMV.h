#pragma once

#include <string>
#include <utility>

#include "analytics/data/UTMCookie.h"
#include "analytics/utils/Timespan.h"

namespace wa::data {

// The custom variable record. Lives two years; its URL form is URI-encoded.
class UTMV : public UTMCookie {
 public:
  explicit UTMV(double domainHash = NaN, std::string value = "");

  double domainHash() const { return number(0); }
  void domainHash(double value) { setNumber(0, value); }
  const std::string& value() const { return text(1); }
  void value(std::string value) { setText(1, std::move(value)); }

  // inURL "=" the text form passed through encodeURI.
  std::string toURLString() const override;
};

}  // namespace wa::data
