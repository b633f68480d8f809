/*
 * Builds the visitor record: six fields declared NaN in wire order and a two-year lifetime in
 * milliseconds. Each argument is then stored through its setter.
 */
#include "analytics/data/UTMA.h"

namespace wa::data {

UTMA::UTMA(double domainHash, double sessionId, double firstTime, double lastTime,
           double currentTime, double sessionCount)
    : UTMCookie("utma", "__utma",
                {{"domainHash", NaN},
                 {"sessionId", NaN},
                 {"firstTime", NaN},
                 {"lastTime", NaN},
                 {"currentTime", NaN},
                 {"sessionCount", NaN}},
                utils::Timespan::twoyears * 1000) {
  // No proxy is attached yet, so each setter only re-stamps the record.
  this->domainHash(domainHash);
  this->sessionId(sessionId);
  this->firstTime(firstTime);
  this->lastTime(lastTime);
  this->currentTime(currentTime);
  this->sessionCount(sessionCount);
}

}  // namespace wa::data
