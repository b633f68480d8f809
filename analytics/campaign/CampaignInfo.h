#pragma once

#include <string>

#include "analytics/utils/Variables.h"

namespace wa::campaign {

// The outcome of the campaign detection for the hits: a new campaign (utmcn=1), the recorded
// one seen again (utmcr=1), or nothing.
class CampaignInfo {
 public:
  explicit CampaignInfo(bool empty = true, bool isNewCampaign = false)
      : new_(isNewCampaign), empty_(empty) {}

  bool isEmpty() const { return empty_; }
  bool isNew() const { return new_; }
  std::string utmcn() const { return "1"; }
  std::string utmcr() const { return "1"; }

  utils::Variables toVariables() const;
  std::string toURLString() const { return toVariables().toString(); }

 private:
  bool new_;
  bool empty_;
};

}  // namespace wa::campaign
