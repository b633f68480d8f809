/*
 * Builds the one-field digest record with lifetime 0, so no expiration is stored.
 */
#include "analytics/data/UTMK.h"

namespace wa::data {

UTMK::UTMK(double hash) : UTMCookie("utmk", "__utmk", {{"hash", NaN}}) {
  this->hash(hash);
}

}  // namespace wa::data
