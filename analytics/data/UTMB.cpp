/*
 * Builds the session record: four NaN fields and a lifetime read from defaultTimespan at
 * construction, converted to milliseconds. The arguments are then set in order.
 */
#include "analytics/data/UTMB.h"

namespace wa::data {

UTMB::UTMB(double domainHash, double trackCount, double token, double lastTime)
    : UTMCookie("utmb", "__utmb",
                {{"domainHash", NaN}, {"trackCount", NaN}, {"token", NaN}, {"lastTime", NaN}},
                defaultTimespan * 1000) {
  this->domainHash(domainHash);
  this->trackCount(trackCount);
  this->token(token);
  this->lastTime(lastTime);
}

}  // namespace wa::data
