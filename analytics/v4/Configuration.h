#pragma once

#include <memory>
#include <string>

#include "analytics/campaign/CampaignKey.h"
#include "analytics/core/Domain.h"
#include "analytics/core/Organic.h"
#include "analytics/core/ServerOperationMode.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/utils/Timespan.h"

namespace wa::v4 {

// The settings of one tracker with their defaults, handed to every component. Times are in
// seconds. The collection addresses default to hosts of the reserved ".invalid" domain: nothing
// leaves the machine until a real collector is configured (collectionSettings() of the runtime).
class Configuration {
 public:
  static constexpr const char* defaultRemoteGIFpath = "http://collect.invalid/__utm.gif";
  static constexpr const char* defaultSecureRemoteGIFpath = "https://collect.invalid/__utm.gif";

  explicit Configuration(std::shared_ptr<debug::DebugConfiguration> debug = nullptr);

  const core::ServerOperationMode* serverMode = &core::ServerOperationMode::remote;
  bool detectFlash = true;
  bool hasSiteOverlay = false;
  bool allowLocalTracking = true;
  std::string secureRemoteGIFpath = defaultSecureRemoteGIFpath;
  bool allowDomainHash = true;
  bool detectClientInfo = true;
  double idleLoop = 30;
  bool isTrackOutboundSubdomains = false;
  std::string cookiePath = "/";
  std::string transactionFieldDelim = "|";
  campaign::CampaignKey campaignKey;
  std::string searchProvider = "zorvex";
  std::string providerCsePath = "cse";
  double bucketCapacity = 10;
  std::string remoteGIFpath = defaultRemoteGIFpath;
  std::string providerSearchParam = "q";
  bool allowLinker = false;
  double maxOutboundLinkExamined = 1000;
  bool allowAnchor = false;
  int tokenCliff = 10;
  double sessionTimeout = utils::Timespan::thirtyminutes;
  double idleTimeout = 60;
  bool campaignTracking = true;
  std::string domainName;
  bool detectTitle = true;
  double tokenRate = 0.2;
  double conversionTimeout = utils::Timespan::sixmonths;
  std::string localGIFpath = "/__utm.gif";

  const std::string& version() const { return version_; }
  core::Domain& domain() { return domain_; }
  const core::Domain& domain() const { return domain_; }
  core::Organic& organic() { return organic_; }
  const core::Organic& organic() const { return organic_; }
  const std::string& cookieName() const { return cookieName_; }
  int trackingLimitPerSession() const { return trackingLimitPerSession_; }
  const std::shared_ptr<debug::DebugConfiguration>& debug() const { return debug_; }

  double sampleRate() const { return sampleRate_; }
  // 0 or below becomes 0.1, above 1 becomes 1, then cut to two decimals (toFixed(2)).
  void sampleRate(double value);

  // Adds a search engine; a duplicate reported by the list becomes a warning when the debug
  // configuration is active.
  void addOrganicSource(std::string_view engine, std::string_view keyword);

 private:
  void initOrganicSources();

  std::string version_ = "4.3as";
  core::Organic organic_;
  std::string cookieName_ = "analytics";
  double sampleRate_ = 1;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  core::Domain domain_;
  int trackingLimitPerSession_ = 500;
};

}  // namespace wa::v4
