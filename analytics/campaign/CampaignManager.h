#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/campaign/CampaignInfo.h"
#include "analytics/campaign/CampaignTracker.h"
#include "analytics/core/Buffer.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/v4/Configuration.h"

namespace wa::campaign {

// Decides once per tracker start where the visit came from (a tagged campaign, a search
// engine, another site, or nowhere) and records it in the campaign cookie.
class CampaignManager {
 public:
  static constexpr const char* trackingDelimiter = CampaignTracker::trackingDelimiter;

  // referrer: the formatted referrer; timeStamp: the visit's time in whole seconds.
  CampaignManager(std::shared_ptr<v4::Configuration> config,
                  std::shared_ptr<debug::DebugConfiguration> debug,
                  std::shared_ptr<core::Buffer> buffer, double domainHash, std::string referrer,
                  double timeStamp);

  // search: the page's query text (a leading "?" is ignored); noSessionInformation: a new
  // visitor or a visit whose session records were missing.
  CampaignInfo getCampaignInformation(std::string_view search, bool noSessionInformation);

  CampaignTracker getTrackerFromSearchString(std::string_view search) const;
  bool hasNoOverride(std::string_view search) const;
  std::optional<CampaignTracker> getOrganicCampaign() const;
  std::optional<CampaignTracker> getReferrerCampaign() const;
  CampaignTracker getDirectCampaign() const;

  static bool isValid(const std::optional<CampaignTracker>& tracker);
  bool isIgnoredKeyword(const std::optional<CampaignTracker>& tracker) const;
  bool isIgnoredReferral(const std::optional<CampaignTracker>& tracker) const;

  // Empty, "-", "0", or an address of a file or an unknown scheme.
  static bool isInvalidReferrer(std::string_view referrer);
  // A custom search page of the configured search provider.
  static bool isFromProviderCSE(std::string_view referrer, const v4::Configuration& config);

 private:
  std::shared_ptr<v4::Configuration> config_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::string referrer_;
  std::shared_ptr<core::Buffer> buffer_;
  double domainHash_;
  double timeStamp_;
};

}  // namespace wa::campaign
