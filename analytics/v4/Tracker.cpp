// The engine's set-up: account check, lazy set-up, visitor and session, sampling, referrer.
#include "analytics/v4/Tracker.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "analytics/core/Utils.h"
#include "analytics/utils/URL.h"
#include "runtime/core/Number.h"
#include "runtime/es/Text.h"
#include "runtime/time/Clock.h"

namespace wa::v4 {

namespace {

using debug::VisualDebugMode;

// Host-name fragments of the analytics provider's own search sites, and its non-profit domain.
constexpr const char* kProviderWebHost = "www.zorvex.";
constexpr const char* kProviderDotted = ".zorvex.";
constexpr const char* kProviderName = "zorvex.";
// A host containing this fragment counts as not a provider search site even when the other three
// fragments match.
constexpr const char* kProviderOrg = "zorvex.org";

// This is a case-sensitive substring test; updateDomainName lowercases the domain name first, so
// the fragments must be lowercase.
bool contains(const std::string& text, const char* fragment) {
  return text.find(fragment) != std::string::npos;
}

}  // namespace

// The account is checked before any set-up. An invalid one is reported as a warning and then
// thrown as std::invalid_argument, so no tracker exists with an unchecked account.
Tracker::Tracker(std::string account, std::shared_ptr<Configuration> config,
                 std::shared_ptr<debug::DebugConfiguration> debug,
                 std::shared_ptr<utils::Environment> info, std::shared_ptr<core::Buffer> buffer,
                 std::shared_ptr<core::GIFRequest> gifRequest,
                 std::shared_ptr<external::PageAdGlobals> adGlobals)
    : account_(std::move(account)),
      config_(std::move(config)),
      debug_(std::move(debug)),
      info_(std::move(info)),
      buffer_(std::move(buffer)),
      gifRequest_(std::move(gifRequest)),
      adGlobals_(std::move(adGlobals)) {
  if (core::Utils::validateAccount(account_)) {
    initData();
    return;
  }
  std::string message = "Account \"" + account_ + "\" is not valid.";
  warning(message);
  throw std::invalid_argument(message);
}

void Tracker::info(const std::string& message, const VisualDebugMode* mode) {
  debug_->info(message, mode);
}

void Tracker::warning(const std::string& message, const VisualDebugMode* mode) {
  debug_->warning(message, mode);
}

// The one-time work runs only on the first call: domain, hash, timestamp, referrer, browser and
// campaign info, and modules. Cookie handling and the misc log run on every call. updateDomainName
// must precede getDomainHash, and the timestamp must be set before handleCookie, which stamps
// cookie times with it.
void Tracker::initData() {
  if (!hasInitData_) {
    updateDomainName();
    domainHash_ = getDomainHash();
    // This gives seconds since the epoch, rounded. Example: 12345678 ms gives 12345.678, which
    // rounds to 12346.
    timeStamp_ = rt::round(rt::wallClockMs() / 1000);
    if (verbose()) {
      info("_initData 0\ndomain name: " + config_->domainName +
               "\ndomain hash: " + rt::es::numberToString(domainHash_) +
               "\ntimestamp:   " + rt::es::numberToString(timeStamp_) + " (" +
               rt::Value(rt::Date{timeStamp_ * 1000}).toString() + ")",
           &VisualDebugMode::geek);
    }
  }
  // This runs before the campaign set-up below, because the campaign lookup reads
  // noSessionInformation_, which handleCookie sets.
  if (doTracking()) handleCookie();
  if (!hasInitData_) {
    if (doTracking()) {
      formatedReferrer_ = formatReferrer();
      browserInfo_ = std::make_shared<core::BrowserInfo>(config_, info_);
      info("browserInfo: " + browserInfo_->toURLString(), &VisualDebugMode::advanced);
      if (config_->campaignTracking) {
        campaign_ = std::make_shared<campaign::CampaignManager>(
            config_, debug_, buffer_, domainHash_, formatedReferrer_, timeStamp_);
        campaignInfo_ =
            campaign_->getCampaignInformation(info_->locationSearch(), noSessionInformation_);
        info("campaignInfo: " + campaignInfo_->toURLString(), &VisualDebugMode::advanced);
      }
    }
    // x10Module_ and eventTracker_ receive two separate X10 instances.
    x10Module_ = std::make_shared<data::X10>();
    eventTracker_ = std::make_shared<data::X10>();
    // The flag is set only after all one-time set-up, so later calls skip it.
    hasInitData_ = true;
  }
  if (config_->hasSiteOverlay) warning("Site Overlay is not supported");
  if (verbose()) {
    std::string message = "_initData (misc)\nflash version: " + info_->flashVersion().toString(4) +
                          "\nprotocol: " + std::string(info_->protocol().toString()) +
                          "\ndefault domain name (auto): \"" + info_->domainName() +
                          "\"\nlanguage: " + info_->language() + "\ndomain hash: ";
    // This calls getDomainHash again, which re-runs updateDomainName and can clear the domain
    // name.
    message += rt::es::numberToString(getDomainHash());
    message += "\nuser-agent: " + info_->userAgent().toString();
    info(message, &VisualDebugMode::geek);
  }
}

// A real protocol on a host that is not a provider search site is tracked; file or no protocol, or
// a provider search host, falls back to allowLocalTracking (true by default).
bool Tracker::doTracking() {
  const utils::Protocols& protocol = info_->protocol();
  if (&protocol != &utils::Protocols::file && &protocol != &utils::Protocols::none &&
      isNotProviderSearch()) {
    return true;
  }
  return config_->allowLocalTracking;
}

// The result is false only when the domain contains all three provider fragments, the cookie path
// is "/", and the org domain is absent.
bool Tracker::isNotProviderSearch() const {
  const std::string& d = config_->domainName;
  return !contains(d, kProviderWebHost) || !contains(d, kProviderDotted) ||
         !contains(d, kProviderName) || config_->cookiePath != "/" || contains(d, kProviderOrg);
}

void Tracker::updateDomainName() {
  core::Domain& domain = config_->domain();
  if (&domain.mode() == &core::DomainNameMode::auto_) {
    std::string name = info_->domainName();
    if (name.substr(0, 4) == "www.") name = name.substr(4);
    domain.name(name);
  }
  // The name is lowercased, so "Example.COM" becomes "example.com".
  config_->domainName = rt::es::toLowerCase(domain.name());
  info("domain name: " + config_->domainName, &VisualDebugMode::advanced);
}

double Tracker::getDomainHash() {
  // This test runs before updateDomainName, so it relies on an earlier call having filled
  // domainName. An empty name or none mode yields hash 1 and a cleared name.
  if (config_->domainName.empty() || &config_->domain().mode() == &core::DomainNameMode::none) {
    config_->domainName = "";
    return 1;
  }
  updateDomainName();
  // With allowDomainHash off, every domain hashes to 1.
  return config_->allowDomainHash ? core::Utils::generateHash(config_->domainName) : 1;
}

double Tracker::getUniqueSessionId() {
  const std::int32_t r = core::Utils::generate32bitRandom();
  const std::int32_t h = rt::es::toInt32(generateUserDataHash());
  // The random value and the hash are XORed as int32 and scaled in double. Example: r^h = 3 gives
  // 6442450941.
  const double id = static_cast<double>(r ^ h) * 2147483647.0;
  info("Session ID: " + rt::es::numberToString(id), &VisualDebugMode::geek);
  return id;
}

double Tracker::generateUserDataHash() const {
  std::optional<std::string> platform = info_->platform();
  // A missing platform contributes the text "null"; identical browser data and referrer give the
  // same hash.
  std::string data = info_->appName() + info_->appVersion().toString() + info_->language() +
                     platform.value_or("null") + info_->userAgent().toString() +
                     rt::es::numberToString(info_->screenWidth()) + "x" +
                     rt::es::numberToString(info_->screenHeight()) + info_->screenColorDepth() +
                     info_->referrer();
  return core::Utils::generateHash(data);
}

void Tracker::handleCookie() {
  const double T = timeStamp_;
  // A visitor cookie is present. A missing utmb or utmc means a new session, so utma is advanced
  // to T and session information is flagged as absent.
  if (buffer_->hasUTMA() && !buffer_->utma()->isEmpty()) {
    if (!buffer_->hasUTMB() || !buffer_->hasUTMC()) {
      buffer_->updateUTMA(T);
      noSessionInformation_ = true;
    }
    if (verbose()) info("from cookie " + buffer_->utma()->toString(), &VisualDebugMode::geek);
  } else {
    // For a new visitor, all times are T and the session count is 1.
    info("create a new utma", &VisualDebugMode::advanced);
    const auto& visitor = buffer_->utma();
    visitor->domainHash(domainHash_);
    visitor->sessionId(getUniqueSessionId());
    visitor->firstTime(T);
    visitor->lastTime(T);
    visitor->currentTime(T);
    visitor->sessionCount(1);
    if (verbose()) info(visitor->toString(), &VisualDebugMode::geek);
    noSessionInformation_ = true;
    isNewVisitor_ = true;
  }

  // Page-ad values apply only when its global is truthy and its dh text equals the domain hash
  // printed as a number.
  if (adGlobals_ && adGlobals_->waGlobal().truthy() &&
      adGlobals_->dh().value_or("") == rt::es::numberToString(domainHash_)) {
    const auto& visitor = buffer_->utma();
    std::string sid = adGlobals_->sid().value_or("");
    if (!sid.empty()) {
      // sid overrides currentTime for every visitor; below, it also overrides lastTime, but only
      // for a new visitor.
      visitor->currentTime(rt::es::toNumber(sid));
      if (verbose()) {
        info("PageAd sid found\nOverride currentTime(" +
                 rt::es::numberToString(visitor->currentTime()) + ") from PageAd sid(" +
                 rt::es::numberToString(rt::es::toNumber(sid)) + ")",
             &VisualDebugMode::geek);
      }
    }
    if (isNewVisitor_) {
      if (!sid.empty()) {
        visitor->lastTime(rt::es::toNumber(sid));
        if (verbose()) {
          info("PageAd sid found (new visitor)\nOverride lastTime(" +
                   rt::es::numberToString(visitor->lastTime()) + ") from PageAd sid(" +
                   rt::es::numberToString(rt::es::toNumber(sid)) + ")",
               &VisualDebugMode::geek);
        }
      }
      std::string vid;
      if (auto given = adGlobals_->vid()) vid = std::move(*given);
      if (!vid.empty()) {
        // Example: vid "12.34.56" gives sessionId 12 and firstTime 34. With no dot, substr takes
        // the whole string as the id.
        std::size_t dot = vid.find('.');
        double id = rt::es::toNumber(vid.substr(0, dot));
        std::string second;
        if (dot != std::string::npos) {
          std::size_t next = vid.find('.', dot + 1);
          second = vid.substr(dot + 1, next == std::string::npos ? next : next - dot - 1);
        }
        // A missing second part reads as undefined: not a number.
        double first = dot == std::string::npos ? NaN : rt::es::toNumber(second);
        visitor->sessionId(id);
        visitor->firstTime(first);
        if (verbose()) {
          info("PageAd vid found (new visitor)\nOverride sessionId(" +
                   rt::es::numberToString(visitor->sessionId()) + ") from PageAd vid(" +
                   rt::es::numberToString(id) + ")\nOverride firstTime(" +
                   rt::es::numberToString(visitor->firstTime()) + ") from PageAd vid(" +
                   rt::es::numberToString(first) + ")",
               &VisualDebugMode::geek);
        }
      }
      if (verbose()) info("PageAd modified : " + visitor->toString(), &VisualDebugMode::geek);
    }
  }

  // Only NaN session fields are filled, so values read from the cookie survive. The token starts
  // at tokenCliff (10 by default).
  const auto& session = buffer_->utmb();
  session->domainHash(domainHash_);
  if (std::isnan(session->trackCount())) session->trackCount(0);
  if (std::isnan(session->token())) session->token(config_->tokenCliff);
  // lastTime is taken from utma's currentTime, after any page-ad override.
  if (std::isnan(session->lastTime())) session->lastTime(buffer_->utma()->currentTime());
  buffer_->utmc()->domainHash(domainHash_);
  if (verbose()) {
    info(session->toString(), &VisualDebugMode::advanced);
    info(buffer_->utmc()->toString(), &VisualDebugMode::advanced);
  }
}

double Tracker::visitCode() {
  if (verbose()) {
    info("visitCode: " + rt::es::numberToString(buffer_->utma()->sessionId()),
         &VisualDebugMode::geek);
  }
  return buffer_->utma()->sessionId();
}

bool Tracker::takeSample() {
  if (verbose()) {
    info("takeSample: (" + rt::es::numberToString(std::fmod(visitCode(), 10000)) + ") < (" +
             rt::es::numberToString(config_->sampleRate() * 10000) + ")",
         &VisualDebugMode::geek);
  }
  // Example: rate 0.25 gives a threshold of 2500; session id …1234 gives 1234, which is below it,
  // so the visit is sampled.
  return std::fmod(visitCode(), 10000) < config_->sampleRate() * 10000;
}

std::string Tracker::formatReferrer() {
  const std::string referrer = info_->referrer();
  const std::string domainName = info_->domainName();
  std::string result;
  // An empty or "localhost" referrer becomes "-".
  if (referrer.empty() || referrer == "localhost") {
    result = "-";
  } else {
    utils::URL from(referrer);
    utils::URL here(std::string("http://").append(domainName));
    // A referrer on this exact host returns early, skipping the '[' check and the log line.
    if (from.hostName() == domainName) return "-";
    // A referrer from the same domain but another subdomain is reduced to "0"; any other referrer
    // is kept in full.
    if (from.domain() == here.domain() && from.subDomain() != here.subDomain()) {
      result = '0';
    } else {
      result = referrer;
    }
  }
  // A referrer starting with '[' is replaced by "-".
  if (!result.empty() && result.front() == '[') result = "-";
  info("formated referrer: " + result, &VisualDebugMode::advanced);
  return result;
}

}  // namespace wa::v4
