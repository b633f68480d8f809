#include "analytics/data/UTMB.h"

namespace wa::data {

UTMB::UTMB(Clock clock, double domainHash, double trackCount, double token, double lastTime)
    : UTMCookie(std::move(clock), "utmb", "__utmb",
                {{"domainHash", NaN}, {"trackCount", NaN}, {"token", NaN}, {"lastTime", NaN}},
                defaultTimespan * 1000) {
  this->domainHash(domainHash);
  this->trackCount(trackCount);
  this->token(token);
  this->lastTime(lastTime);
}

}  // namespace wa::data
