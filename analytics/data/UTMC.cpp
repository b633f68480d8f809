/*
 * Builds the one-field session marker with lifetime 0, so no expiration is stored.
 */
#include "analytics/data/UTMC.h"

namespace wa::data {

UTMC::UTMC(double domainHash) : UTMCookie("utmc", "__utmc", {{"domainHash", NaN}}) {
  this->domainHash(domainHash);
}

}  // namespace wa::data
