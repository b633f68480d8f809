/*
 * Builds the custom-variable record, a number and a text field lasting two years. Its URL form is
 * passed through encodeURI.
 */
#include "analytics/data/UTMV.h"

#include "runtime/es/Text.h"

namespace wa::data {

UTMV::UTMV(double domainHash, std::string value)
    : UTMCookie("utmv", "__utmv", {{"domainHash", NaN}, {"value", std::string()}},
                utils::Timespan::twoyears * 1000) {
  this->domainHash(domainHash);
  this->value(std::move(value));
}

std::string UTMV::toURLString() const {
  return inURL + "=" + rt::es::encodeURI(valueOf());
}

}  // namespace wa::data
