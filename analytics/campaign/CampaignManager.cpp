/*
 * Works out the visit's campaign from the page query, the referrer and the existing campaign
 * cookie. getCampaignInformation tries sources in a fixed order (tagged query, organic search,
 * referring site, direct) and stops at the first valid one. It may return an empty outcome early
 * when the linker or ignore rules apply. It then compares the candidate with the recorded cookie
 * and rewrites the UTMZ fields through the shared buffer when the campaign is new or session
 * records were missing. The helpers read only the stored referrer and the configuration.
 */
#include "analytics/campaign/CampaignManager.h"

#include <utility>
#include <vector>

#include "analytics/utils/URL.h"
#include "runtime/es/Text.h"

namespace wa::campaign {

namespace {

// The query text as the parser takes it: without the page's leading "?", so that a campaign
// key in the first position is found.
utils::Variables parseQuery(std::string_view search) {
  if (!search.empty() && search.front() == '?') search.remove_prefix(1);
  return utils::Variables(search);
}

std::vector<std::string> labels(const std::string& host) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = host.find('.', start);
    out.push_back(host.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

// Whole number toward zero, 0 for NaN.
double whole(double value) {
  // Uses ES ToInt32, so 2.9 gives 2, -2.9 gives -2, and magnitudes of 2^31 or more wrap modulo
  // 2^32.
  return rt::es::toInt32(value);
}

}  // namespace

CampaignManager::CampaignManager(std::shared_ptr<v4::Configuration> config,
                                 std::shared_ptr<debug::DebugConfiguration> debug,
                                 std::shared_ptr<core::Buffer> buffer, double domainHash,
                                 std::string referrer, double timeStamp)
    : config_(std::move(config)),
      debug_(std::move(debug)),
      referrer_(std::move(referrer)),
      buffer_(std::move(buffer)),
      domainHash_(domainHash),
      timeStamp_(timeStamp) {}

CampaignInfo CampaignManager::getCampaignInformation(std::string_view search,
                                                     bool noSessionInformation) {
  // Empty and not new; every early return below gives this.
  CampaignInfo outcome(true, false);
  const bool N = noSessionInformation;
  // With the linker allowed, a genuine buffer without a campaign cookie ends detection here.
  if (config_->allowLinker && buffer_->isGenuine() && !buffer_->hasUTMZ()) return outcome;

  // Always holds a value; validity depends on an id, a source or a click id being set.
  std::optional<CampaignTracker> tracker = getTrackerFromSearchString(search);
  // A tagged query with the no-override flag ends detection when there is no campaign cookie yet.
  if (isValid(tracker) && hasNoOverride(search) && !buffer_->hasUTMZ()) return outcome;
  if (!isValid(tracker)) {
    tracker = getOrganicCampaign();
    // An organic candidate with an ignored term ends detection only when no campaign cookie
    // exists; otherwise it carries on.
    if (!buffer_->hasUTMZ() && isIgnoredKeyword(tracker)) return outcome;
  }
  // Referring sites, and direct visits below, are considered only for visits without session
  // records.
  if (!isValid(tracker) && N) {
    tracker = getReferrerCampaign();
    if (!buffer_->hasUTMZ() && isIgnoredReferral(tracker)) return outcome;
  }
  // Direct is the fallback only when there is also no campaign cookie; it is always valid.
  if (!isValid(tracker) && !buffer_->hasUTMZ() && N) tracker = getDirectCampaign();
  if (!isValid(tracker)) return outcome;

  bool duplicate = false;
  double responses = 1;
  // The recorded campaign is parsed and re-serialized, so both sides are compared in the same key
  // order and encoding.
  if (buffer_->hasUTMZ() && !buffer_->utmz()->isEmpty()) {
    CampaignTracker recorded;
    recorded.fromTrackerString(buffer_->utmz()->campaignTracking());
    duplicate = recorded.toTrackerString() == tracker->toTrackerString();
    // Counts this response on top of the recorded ones: a recorded count of 2 gives 3. Without a
    // cookie the count stays 1.
    responses = whole(buffer_->utmz()->responseCount()) + 1;
  }
  // Writes when the campaign changed, and also for a repeat when session records were missing.
  if (!duplicate || N) {
    double sessions = whole(buffer_->utma()->sessionCount());
    // A session count of 0, or NaN through whole, is stored as 1.
    if (sessions == 0) sessions = 1;
    data::UTMZ& campaign = *buffer_->utmz();
    campaign.domainHash(domainHash_);
    campaign.campaignCreation(timeStamp_);
    campaign.campaignSessions(sessions);
    campaign.responseCount(responses);
    campaign.campaignTracking(tracker->toTrackerString());
    if (debug_) debug_->info(campaign.valueOf(), &debug::VisualDebugMode::geek);
    return CampaignInfo(false, true);
  }
  // A repeat of the recorded campaign within known sessions is reported as seen again, and the
  // cookie is left untouched.
  return CampaignInfo(false, false);
}

CampaignTracker CampaignManager::getTrackerFromSearchString(std::string_view search) const {
  // Computed first, so a search-engine keyword can fill the term when the query lacks utm_term.
  std::optional<CampaignTracker> organic = getOrganicCampaign();
  CampaignTracker tracker;
  // An empty query gives an empty tracker, which is invalid.
  if (search.empty()) return tracker;
  utils::Variables variables = parseQuery(search);
  const CampaignKey& key = config_->campaignKey;
  auto value = [&](const std::string& name) { return variables.get(name).toString(); };
  if (variables.has(key.UCID)) tracker.id = value(key.UCID);
  if (variables.has(key.UCSR)) tracker.source = value(key.UCSR);
  if (variables.has(key.UGCLID)) tracker.clickId = value(key.UGCLID);
  // Name and medium default to "(not set)", but these never make the tracker valid on their own.
  tracker.name = variables.has(key.UCCN) ? value(key.UCCN) : "(not set)";
  tracker.medium = variables.has(key.UCMD) ? value(key.UCMD) : "(not set)";
  if (variables.has(key.UCTR)) {
    tracker.term = value(key.UCTR);
  } else if (organic && !organic->term.empty()) {
    tracker.term = organic->term;
  }
  if (variables.has(key.UCCT)) tracker.content = value(key.UCCT);
  return tracker;
}

bool CampaignManager::hasNoOverride(std::string_view search) const {
  if (search.empty()) return false;
  utils::Variables variables = parseQuery(search);
  const std::string& key = config_->campaignKey.UCNO;
  // Only the exact value "1" counts.
  return variables.has(key) && variables.get(key).toString() == "1";
}

std::optional<CampaignTracker> CampaignManager::getOrganicCampaign() const {
  if (isInvalidReferrer(referrer_) || isFromProviderCSE(referrer_, *config_)) return std::nullopt;
  utils::URL url(referrer_);
  std::string engine;
  std::string host = url.hostName();
  if (!host.empty() && host.find('.') != std::string::npos) {
    std::vector<std::string> parts = labels(host);
    if (parts.size() == 2) {
      engine = parts[0];
    } else if (parts.size() == 3) {
      engine = parts[1];
    }
  }
  const core::Organic& organic = config_->organic();
  if (!organic.match(engine)) return std::nullopt;
  std::optional<core::OrganicReferrer> entry = organic.getReferrerByName(engine);
  if (!entry) return std::nullopt;
  // A referrer without the engine's keyword gives an empty term.
  std::string keyword = organic.getKeywordValue(*entry, url.search()).value_or("");
  return CampaignTracker("", entry->engine(), "", "(organic)", "organic", keyword);
}

std::optional<CampaignTracker> CampaignManager::getReferrerCampaign() const {
  if (isInvalidReferrer(referrer_) || isFromProviderCSE(referrer_, *config_)) return std::nullopt;
  utils::URL url(referrer_);
  std::string host = url.hostName();
  if (host.compare(0, 4, "www.") == 0) host = host.substr(4);
  return CampaignTracker("", host, "", "(referral)", "referral", "", url.path());
}

CampaignTracker CampaignManager::getDirectCampaign() const {
  // The "(direct)" source alone makes this tracker valid.
  return CampaignTracker("", "(direct)", "", "(direct)", "(none)");
}

bool CampaignManager::isValid(const std::optional<CampaignTracker>& tracker) {
  return tracker && tracker->isValid();
}

bool CampaignManager::isIgnoredKeyword(const std::optional<CampaignTracker>& tracker) const {
  if (tracker && tracker->medium == "organic") {
    return config_->organic().isIgnoredKeyword(tracker->term);
  }
  return false;
}

bool CampaignManager::isIgnoredReferral(const std::optional<CampaignTracker>& tracker) const {
  if (tracker && tracker->medium == "referral") {
    return config_->organic().isIgnoredReferral(tracker->source);
  }
  return false;
}

bool CampaignManager::isInvalidReferrer(std::string_view referrer) {
  // Strings without "://", such as a bare host name, are accepted.
  if (referrer.empty() || referrer == "-" || referrer == "0") return true;
  if (referrer.find("://") != std::string_view::npos) {
    const utils::Protocols& protocol = utils::URL(referrer).protocol();
    // Protocols are compared by identity with the shared constants, not by name.
    return &protocol == &utils::Protocols::file || &protocol == &utils::Protocols::none;
  }
  return false;
}

bool CampaignManager::isFromProviderCSE(std::string_view referrer,
                                        const v4::Configuration& config) {
  utils::URL url(referrer);
  // All three conditions must hold, and the path must match exactly, so a trailing slash or extra
  // segment fails.
  return url.hostName().find(config.searchProvider) != std::string::npos &&
         url.search().find(config.providerSearchParam + "=") != std::string::npos &&
         url.path() == "/" + config.providerCsePath;
}

}  // namespace wa::campaign
