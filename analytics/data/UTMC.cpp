#include "analytics/data/UTMC.h"

namespace wa::data {

UTMC::UTMC(Clock clock, double domainHash)
    : UTMCookie(std::move(clock), "utmc", "__utmc", {{"domainHash", NaN}}) {
  this->domainHash(domainHash);
}

}  // namespace wa::data
