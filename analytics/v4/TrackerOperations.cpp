// The engine's operations: page views, events, custom variables and the settings.
#include <cmath>
#include <vector>

#include "analytics/core/DocumentInfo.h"
#include "analytics/core/EventInfo.h"
#include "analytics/core/EventTracker.h"
#include "analytics/v4/Tracker.h"
#include "runtime/es/Text.h"

namespace wa::v4 {

namespace {

using debug::VisualDebugMode;

// Spells a bool as the debug lines show it, "true" or "false".
std::string flag(bool value) {
  return value ? "true" : "false";
}

// Joins argument texts with ", " for the debug lines: {"a", "b"} gives "a, b", and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += items[i];
  }
  return out;
}

}  // namespace

// Hits.

void Tracker::trackPageview(const std::string& page) {
  // Logged before the check, so a refused call shows both this line and the warning.
  info("trackPageview( " + page + " )");
  if (!doTracking()) {
    warning("trackPageview( " + page + " ) failed");
    return;
  }
  // The fixed data is set up only after doTracking passes.
  initData();
  trackMetrics(page);
  // Reset after the hit has been handed on, even when trackMetrics returned early because the
  // visit was not sampled.
  noSessionInformation_ = false;
}

void Tracker::trackMetrics(const std::string& page) {
  // A visit outside the sample sends nothing and logs nothing.
  if (!takeSample()) return;
  utils::Variables variables;
  variables.URIencode = true;
  std::optional<utils::Variables> extensible;
  // The X10 group goes first in the join; it is passed as null when the module is missing or holds
  // no data.
  if (x10Module_ && x10Module_->hasData()) {
    extensible = core::EventInfo(false, x10Module_).toVariables();
  }
  utils::Variables search = renderMetricsSearchVariables(page);
  variables.join({extensible ? &*extensible : nullptr, &search});
  // Differs from the event hit of sendXEvent only in the last argument, which is true there.
  gifRequest_->send(account_, std::move(variables), false, false);
}

utils::Variables Tracker::renderMetricsSearchVariables(const std::string& page) {
  utils::Variables variables;
  variables.URIencode = true;
  // Built fresh for each hit from the current configuration, environment, referrer and page;
  // events pass an empty page.
  core::DocumentInfo document(config_, info_, formatedReferrer_, page, adGlobals_);
  // The line's text is built only when verbose; its one effect, the hit id's draw (kept in the
  // ad globals, else drawn again for the hit), is made either way.
  if (verbose()) {
    info("docInfo: " + document.toURLString(), &VisualDebugMode::geek);
  } else {
    document.utmhid();
  }
  std::optional<utils::Variables> campaign;
  // Campaign variables go out only while campaign tracking is on, so setCampaignTrack(false) drops
  // them from the next hit even when campaign data is held.
  if (config_->campaignTracking && campaignInfo_) campaign = campaignInfo_->toVariables();
  // Without tracking allowed at the first set-up there are no browser variables: none are sent.
  std::optional<utils::Variables> browser;
  if (browserInfo_) browser = browserInfo_->toVariables();
  utils::Variables documentVariables = document.toVariables();
  // Joined in the order document, browser, campaign, with null passed for an absent group.
  variables.join(
      {&documentVariables, browser ? &*browser : nullptr, campaign ? &*campaign : nullptr});
  return variables;
}

bool Tracker::trackEvent(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label, double value) {
  // success ends as the result of the last setKey or setValue made, so the result of the
  // category's setKey does not decide it.
  bool success = true;
  std::vector<std::string> params{category, action};
  // If either text is empty, nothing is staged or sent and false is returned, but the trackEvent
  // line below is still logged.
  if (category.empty() || action.empty()) {
    warning(
        "event tracking call is not valid, failed!\ncategory: " + category + "\naction: " + action,
        &VisualDebugMode::geek);
    success = false;
  } else {
    // Clearing both keys and values first keeps the label or value of an earlier call from riding
    // on this event.
    eventTracker_->clearKey(EVENT_TRACKER_PROJECT_ID);
    eventTracker_->clearValue(EVENT_TRACKER_PROJECT_ID);
    eventTracker_->setKey(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_OBJECT_NAME_KEY_NUM, category);
    success = eventTracker_->setKey(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_TYPE_KEY_NUM, action);
    // A value is staged only under a non-empty label: trackEvent("a", "b", std::nullopt, 5) stages
    // keys 1 and 2 and no value, and logs "trackEvent( a, b )".
    if (label && !label->empty()) {
      success =
          eventTracker_->setKey(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_LABEL_KEY_NUM, *label);
      params.push_back(*label);
      // NaN, the default, means that no value was given.
      if (!std::isnan(value)) {
        success =
            eventTracker_->setValue(EVENT_TRACKER_PROJECT_ID, EVENT_TRACKER_VALUE_VALUE_NUM, value);
        params.push_back(rt::es::numberToString(value));
      }
    }
    if (success) {
      info("valid event tracking call\ncategory: " + category + "\naction: " + action,
           &VisualDebugMode::geek);
      // The event is sent only when success is still true here.
      sendXEvent(eventTracker_);
    }
  }
  info("trackEvent( " + joined(params) + " )");
  return success;
}

void Tracker::sendXEvent(const std::shared_ptr<data::X10>& x10) {
  // Events call initData directly, without the doTracking check that page views make.
  initData();
  if (!takeSample()) return;
  utils::Variables variables;
  variables.URIencode = true;
  // Passes true as the first argument, where page views pass false; x10Module_ goes along with the
  // event's own data.
  utils::Variables event = core::EventInfo(true, x10Module_, x10).toVariables();
  // Event hits carry the same document, browser and campaign groups as a page view, built with an
  // empty page.
  utils::Variables search = renderMetricsSearchVariables("");
  variables.join({&event, &search});
  gifRequest_->send(account_, std::move(variables), false, true);
}

void Tracker::setVar(const std::string& value) {
  // An empty value, or a call made while isNotProviderSearch is false, changes no record and sends
  // nothing.
  if (value.empty() || !isNotProviderSearch()) {
    warning("setVar \"" + value + "\" is ignored");
    return;
  }
  initData();
  // The buffer's utmv record is changed before sampling, so the change stays even when the hit is
  // not sent.
  const auto& record = buffer_->utmv();
  record->domainHash(domainHash_);
  record->value(value);
  if (verbose()) info(record->toString(), &VisualDebugMode::geek);
  info("setVar( " + value + " )");
  if (takeSample()) {
    utils::Variables variables;
    // The only variable this hit sets itself is utmt=var.
    variables.set("utmt", rt::Value("var"));
    gifRequest_->send(account_, std::move(variables), false, false);
  }
}

// Operations that only report.

void Tracker::link(const std::string& address, bool useHash) {
  warning("link( " + joined({address, flag(useHash)}) + " ) not implemented");
}

void Tracker::linkByPost(const rt::Value& form, bool useHash) {
  warning("linkByPost( " + joined({form.toString(), flag(useHash)}) + " ) not implemented");
}

void Tracker::cookiePathCopy(const std::string& path) {
  warning("cookiePathCopy( " + path + " ) not implemented");
}

std::shared_ptr<rt::Object> Tracker::addTrans(const std::string& orderId,
                                              const std::string& affiliation, double total,
                                              double tax, double shipping, const std::string& city,
                                              const std::string& state,
                                              const std::string& country) {
  warning("addTrans( " +
          joined({orderId, affiliation, rt::es::numberToString(total), rt::es::numberToString(tax),
                  rt::es::numberToString(shipping), city, state, country}) +
          " ) not implemented");
  return nullptr;
}

void Tracker::addItem(const std::string& item, const std::string& sku, const std::string& name,
                      const std::string& category, double price, int quantity) {
  warning("addItem( " +
          joined({item, sku, name, category, rt::es::numberToString(price),
                  rt::es::numberToString(quantity)}) +
          " ) not implemented");
}

void Tracker::trackTrans() {
  warning("trackTrans() not implemented");
}

// Reading operations.

std::string Tracker::getAccount() {
  // Each getter logs its call first; those below read config_, so they return what the setters
  // last wrote there.
  info("getAccount()");
  return account_;
}

std::string Tracker::getVersion() {
  info("getVersion()");
  return config_->version();
}

bool Tracker::getClientInfo() {
  info("getClientInfo()");
  return config_->detectClientInfo;
}

bool Tracker::getDetectFlash() {
  info("getDetectFlash()");
  return config_->detectFlash;
}

bool Tracker::getDetectTitle() {
  info("getDetectTitle()");
  return config_->detectTitle;
}

std::string Tracker::getLocalGifPath() {
  info("getLocalGifPath()");
  return config_->localGIFpath;
}

// Returns the address of one of the static mode objects that the server-mode setters assign.
const core::ServerOperationMode* Tracker::getServiceMode() {
  info("getServiceMode()");
  return config_->serverMode;
}

// Setting operations.

void Tracker::setting(const std::string& operation, const std::string& value) {
  // Logs "name( value )", with the value already turned into text: setAllowHash(true) logs
  // "setAllowHash( true )".
  info(operation + "( " + value + " )");
}

void Tracker::setAllowAnchor(bool value) {
  config_->allowAnchor = value;
  setting("setAllowAnchor", flag(value));
}

void Tracker::setAllowHash(bool value) {
  // setAllowHash writes the allowDomainHash field.
  config_->allowDomainHash = value;
  setting("setAllowHash", flag(value));
}

void Tracker::setAllowLinker(bool value) {
  config_->allowLinker = value;
  setting("setAllowLinker", flag(value));
}

void Tracker::setCampaignTrack(bool value) {
  config_->campaignTracking = value;
  setting("setCampaignTrack", flag(value));
}

void Tracker::setClientInfo(bool value) {
  config_->detectClientInfo = value;
  setting("setClientInfo", flag(value));
}

void Tracker::setDetectFlash(bool value) {
  config_->detectFlash = value;
  setting("setDetectFlash", flag(value));
}

void Tracker::setDetectTitle(bool value) {
  config_->detectTitle = value;
  setting("setDetectTitle", flag(value));
}

void Tracker::setCookiePath(const std::string& path) {
  config_->cookiePath = path;
  setting("setCookiePath", path);
}

void Tracker::setLocalGifPath(const std::string& path) {
  config_->localGIFpath = path;
  setting("setLocalGifPath", path);
}

void Tracker::setSessionTimeout(int seconds) {
  config_->sessionTimeout = seconds;
  // Logs the value read back from config_, so the line shows what was stored:
  // setSessionTimeout(1800) logs "setSessionTimeout( 1800 )".
  setting("setSessionTimeout", rt::es::numberToString(config_->sessionTimeout));
}

void Tracker::setCookieTimeout(int seconds) {
  // setCookieTimeout stores into conversionTimeout.
  config_->conversionTimeout = seconds;
  setting("setCookieTimeout", rt::es::numberToString(config_->conversionTimeout));
}

void Tracker::campaignKey(const std::string& operation, std::string& member, const std::string& key,
                          const char* code) {
  member = key;
  std::string text = operation + "( " + member + " )";
  // Compares addresses, finding the geek mode by the identity of its static object. Example:
  // setCampTermKey("kw") in geek mode logs "setCampTermKey( kw ) [UCTR]".
  if (&debug_->mode() == &VisualDebugMode::geek) text += std::string(" [") + code + "]";
  info(text);
}

void Tracker::setCampContentKey(const std::string& key) {
  // Each campaign key setter names the field of config_->campaignKey it writes and the code shown
  // in geek mode.
  campaignKey("setCampContentKey", config_->campaignKey.UCCT, key, "UCCT");
}

void Tracker::setCampMediumKey(const std::string& key) {
  campaignKey("setCampMediumKey", config_->campaignKey.UCMD, key, "UCMD");
}

void Tracker::setCampNameKey(const std::string& key) {
  campaignKey("setCampNameKey", config_->campaignKey.UCCN, key, "UCCN");
}

void Tracker::setCampNOKey(const std::string& key) {
  campaignKey("setCampNOKey", config_->campaignKey.UCNO, key, "UCNO");
}

void Tracker::setCampSourceKey(const std::string& key) {
  campaignKey("setCampSourceKey", config_->campaignKey.UCSR, key, "UCSR");
}

void Tracker::setCampTermKey(const std::string& key) {
  campaignKey("setCampTermKey", config_->campaignKey.UCTR, key, "UCTR");
}

void Tracker::setRemoteServerMode() {
  // Stores the address of a static mode object; getServiceMode returns that same pointer.
  config_->serverMode = &core::ServerOperationMode::remote;
  info("setRemoteServerMode()");
}

void Tracker::setLocalServerMode() {
  config_->serverMode = &core::ServerOperationMode::local;
  info("setLocalServerMode()");
}

void Tracker::setLocalRemoteServerMode() {
  config_->serverMode = &core::ServerOperationMode::both;
  info("setLocalRemoteServerMode()");
}

// Search sources.

void Tracker::addOrganic(const std::string& engine, const std::string& keyword) {
  info("addOrganic( " + joined({engine, keyword}) + " )");
  // Each search-source call logs first and then changes config_->organic().
  config_->organic().addSource(engine, keyword);
}

void Tracker::addIgnoredOrganic(const std::string& keyword) {
  info("addIgnoredOrganic( " + keyword + " )");
  config_->organic().addIgnoredKeyword(keyword);
}

void Tracker::addIgnoredRef(const std::string& referrer) {
  info("addIgnoredRef( " + referrer + " )");
  config_->organic().addIgnoredReferral(referrer);
}

void Tracker::clearOrganic() {
  info("clearOrganic()");
  config_->organic().clearEngines();
}

void Tracker::clearIgnoredOrganic() {
  info("clearIgnoredOrganic()");
  config_->organic().clearIgnoredKeywords();
}

void Tracker::clearIgnoredRef() {
  info("clearIgnoredRef()");
  config_->organic().clearIgnoredReferrals();
}

// Other operations.

void Tracker::setSampleRate(double rate) {
  // A negative rate is refused with a warning and the old rate stays; zero and above go to
  // config_->sampleRate.
  if (rate < 0) {
    warning("sample rate can not be negative, ignoring value.");
  } else {
    config_->sampleRate(rate);
  }
  // Reads the rate back, so the line shows the stored rate in both cases: setSampleRate(-5) with a
  // stored rate of 100 logs the warning and then "setSampleRate( 100 )".
  info("setSampleRate( " + rt::es::numberToString(config_->sampleRate()) + " )");
}

void Tracker::setDomainName(const std::string& name) {
  core::Domain& domain = config_->domain();
  // Only the exact words "auto" and "none" select those modes; any other text, the empty one
  // included, becomes a custom name.
  if (name == "auto") {
    domain.mode(core::DomainNameMode::auto_);
  } else if (name == "none") {
    domain.mode(core::DomainNameMode::none);
  } else {
    domain.mode(core::DomainNameMode::custom);
    domain.name(name);
  }
  // Runs after the mode and name are set; the log then shows config_->domainName as this left it,
  // not the argument.
  updateDomainName();
  info("setDomainName( " + config_->domainName + " )");
}

void Tracker::resetSession() {
  info("resetSession()");
  // Only the buffer's session is reset here; this tracker's own fields are left unchanged.
  buffer_->resetCurrentSession();
}

std::shared_ptr<core::EventTracker> Tracker::createEventTracker(const std::string& objectName) {
  info("createEventTracker( " + objectName + " )");
  // Each call makes a new EventTracker bound to this engine; objectName is handed to it and is not
  // staged in eventTracker_.
  return std::make_shared<core::EventTracker>(objectName, *this);
}

}  // namespace wa::v4
