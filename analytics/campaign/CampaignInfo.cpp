/*
 * Turns the detection outcome into at most one URI-encoded hit variable, utmcn or utmcr, or none
 * when empty.
 */
#include "analytics/campaign/CampaignInfo.h"

namespace wa::campaign {

utils::Variables CampaignInfo::toVariables() const {
  utils::Variables variables;
  variables.URIencode = true;
  if (!empty_) variables.set(new_ ? "utmcn" : "utmcr", rt::Value(new_ ? utmcn() : utmcr()));
  return variables;
}

}  // namespace wa::campaign
