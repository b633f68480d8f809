#include "analytics/data/UTMK.h"

namespace wa::data {

UTMK::UTMK(Clock clock, double hash)
    : UTMCookie(std::move(clock), "utmk", "__utmk", {{"hash", NaN}}) {
  this->hash(hash);
}

}  // namespace wa::data
