/*
 * Builds the campaign record: four NaN number fields and one text field. The lifetime is read from
 * defaultTimespan when constructed and converted to milliseconds.
 */
#include "analytics/data/UTMZ.h"

namespace wa::data {

UTMZ::UTMZ(double domainHash, double campaignCreation, double campaignSessions,
           double responseCount, std::string campaignTracking)
    : UTMCookie("utmz", "__utmz",
                {{"domainHash", NaN},
                 {"campaignCreation", NaN},
                 {"campaignSessions", NaN},
                 {"responseCount", NaN},
                 {"campaignTracking", std::string()}},
                defaultTimespan * 1000) {
  this->domainHash(domainHash);
  this->campaignCreation(campaignCreation);
  this->campaignSessions(campaignSessions);
  this->responseCount(responseCount);
  // Text fields count as set even when empty, so campaignTracking is always in the keyed form.
  this->campaignTracking(std::move(campaignTracking));
}

}  // namespace wa::data
