/*
 * Connects the client to a tracking script in the hosting page through a script proxy. The
 * constructor requires the page script and makes sure a page container object exists. It then
 * either creates a tracker in that container for a valid account or links an existing page object
 * named by the account text; if neither works, it warns and throws. After that, every public
 * operation logs its name and arguments and calls one function on the account's entry in the
 * container. It returns the page's answer as text, as a flag, or not at all.
 */
#include "analytics/v4/Bridge.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "analytics/core/EventTracker.h"
#include "analytics/core/ServerOperationMode.h"
#include "analytics/core/Utils.h"

namespace wa::v4 {

// True when the page has a global _wat with _getTracker; the constructor treats false as a missing
// page script.
const char* const Bridge::_checkWAJS_js =
    "function(){if(typeof _wat!='undefined'&&_wat._getTracker){return true;}return false;}";

// True when the container holds an entry for the account that has a _getAccount member.
const char* const Bridge::_checkValidTrackingObject_js =
    "function(acct){if(_WATracker[acct]&&_WATracker[acct]._getAccount){return true;}"
    "return false;}";

// Stores the tracker that _wat._getTracker returns under the account key of the container.
const char* const Bridge::_createTrackingObject_js =
    "function(acct){_WATracker[acct]=_wat._getTracker(acct);}";

// Referencing an undeclared global throws, so the catch creates the container as an empty object
// only when it is missing.
const char* const Bridge::_injectTrackingObject_js =
    "function(){try{_WATracker;}catch(e){_WATracker={};}}";

// Resolves a dotted name from window and stores the object under the full name: "a.b.t" sets
// _WATracker["a.b.t"] to window.a.b.t. A name with no dot, or with only a leading dot, is read
// straight from window.
const char* const Bridge::_linkTrackingObject_js =
    "function(container,target){var path=[];var name=target;if(target.indexOf('.')>0){"
    "path=target.split('.');name=path.pop();}var o=window;for(var i=0;i<path.length;i++){"
    "o=o[path[i]];}window[container][target]=o[name];}";

// This appears only in the warning text when the page script is missing.
const char* const Bridge::scriptAddress = "http://analytics.invalid/wa.js";

namespace {

// This must equal the container name that the scripts above hard-code, because
// _createTrackingObject writes there and trackerFunction reads through _jsContainer.
const std::string kContainer = "_WATracker";

// A text as the body of a double-quoted page-script string.
std::string quoted(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Works on bytes: bytes of 0x80 and above pass through, except the two separator sequences
    // below, so other multi-byte UTF-8 text stays intact.
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else if (c == 0xE2 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
          // Line and paragraph separators end a string literal in older page scripts.
          out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
          // Skips the two continuation bytes just replaced; the loop's own step then moves past
          // the lead byte.
          i += 2;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string message(const std::string& operation, const std::vector<rt::Value>& args) {
  if (args.empty()) return operation + "()";
  std::string list;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) list += ", ";
    list += args[i].toString();
  }
  // The log form is "getAccount()" without arguments and "trackPageview( /home )" with them.
  return operation + "( " + list + " )";
}

std::string answerText(const rt::Value& answer) {
  // Undefined and null answers both become empty text.
  if (answer.isUndefined() || answer.isNull()) return std::string();
  return answer.toString();
}

}  // namespace

Bridge::Bridge(std::string account, std::shared_ptr<debug::DebugConfiguration> debug,
               std::shared_ptr<external::JavascriptProxy> proxy)
    : _debug(std::move(debug)),
      _proxy(std::move(proxy)),
      _jsContainer(kContainer),
      _account(std::move(account)) {
  // _debug and _proxy are used here directly, so both must be given; a missing page script stops
  // construction with an exception after the warning.
  if (!_checkWAJS()) {
    std::string text = std::string("wa.js not found, be sure to check if\n<script src=\"") +
                       scriptAddress + "\"></script>\nis included in the HTML.";
    _debug->warning(text);
    throw std::runtime_error(text);
  }
  // Once _injectTrackingObject has run, _hasWATracker stays true and the container exists for the
  // tracker creation below.
  if (!_hasWATracker) {
    if (_debug->javascript && _debug->verbose()) {
      _debug->info(
          "The web analytics tracking code was not found on the container page\nwe "
          "create it",
          &debug::VisualDebugMode::advanced);
    }
    _injectTrackingObject();
  }
  // A valid account gets a new tracker in the container; any other text is taken as the dotted
  // page name of an existing tracker to link.
  if (core::Utils::validateAccount(_account)) {
    _createTrackingObject(_account);
    return;
  }
  if (_checkTrackingObject(_account)) {
    _linkTrackingObject(_account);
    return;
  }
  std::string text =
      "JS Object \"" + _account + "\" doesn't exist in DOM\nBridge object not created.";
  _debug->warning(text);
  throw std::runtime_error(text);
}

bool Bridge::_checkWAJS() {
  return _proxy->call(_checkWAJS_js).truthy();
}

void Bridge::_injectTrackingObject() {
  _proxy->executeBlock(_injectTrackingObject_js);
  _hasWATracker = true;
}

void Bridge::_createTrackingObject(const std::string& account) {
  _proxy->call(_createTrackingObject_js, {rt::Value(account)});
}

bool Bridge::_checkTrackingObject(const std::string& account) {
  // Both the object and its _getAccount member must be visible as proxy properties.
  bool holder = _proxy->hasProperty(account);
  bool accountReader = _proxy->hasProperty(account + "._getAccount");
  return holder && accountReader;
}

void Bridge::_linkTrackingObject(const std::string& path) {
  _proxy->call(_linkTrackingObject_js, {rt::Value(_jsContainer), rt::Value(path)});
}

bool Bridge::_checkValidTrackingObject(const std::string& account) {
  return _proxy->call(_checkValidTrackingObject_js, {rt::Value(account)}).truthy();
}

std::string Bridge::trackerFunction(const std::string& container, const std::string& account,
                                    const std::string& function) {
  // The account is escaped so that a quote in it cannot end the string: container "_WATracker",
  // account "acct" and "_getVersion" give window._WATracker["acct"]._getVersion.
  return "window." + container + "[\"" + quoted(account) + "\"]." + function;
}

rt::Value Bridge::_call(const std::string& function, const std::vector<rt::Value>& args) {
  // Linked trackers are stored under their full dotted name, so the same lookup reaches both
  // created and linked trackers.
  return _proxy->call(trackerFunction(_jsContainer, _account, function), args);
}

bool Bridge::hasGAJS() {
  return _checkWAJS();
}

bool Bridge::hasTrackingAccount(const std::string& account) {
  // Valid accounts are looked up in the container by page script, and other texts as page object
  // paths through the proxy.
  if (core::Utils::validateAccount(account)) return _checkValidTrackingObject(account);
  return _checkTrackingObject(account);
}

rt::Value Bridge::forward(const std::string& operation, const std::string& function,
                          const std::vector<rt::Value>& args) {
  // The log shows the client's operation name, which can differ from the page function that is
  // called.
  _debug->info(message(operation, args));
  return _call(function, args);
}

std::string Bridge::text(const std::string& operation, const std::string& function) {
  // text and flag send no arguments; they serve the getters below.
  return answerText(forward(operation, function));
}

bool Bridge::flag(const std::string& operation, const std::string& function) {
  return forward(operation, function).truthy();
}

std::string Bridge::getAccount() {
  return text("getAccount", "_getAccount");
}
std::string Bridge::getVersion() {
  return text("getVersion", "_getVersion");
}
std::string Bridge::getLocalGifPath() {
  return text("getLocalGifPath", "_getLocalGifPath");
}
bool Bridge::getDetectFlash() {
  return flag("getDetectFlash", "_getDetectFlash");
}
bool Bridge::getDetectTitle() {
  return flag("getDetectTitle", "_getDetectTitle");
}
bool Bridge::getClientInfo() {
  return flag("getClientInfo", "_getClientInfo");
}

const core::ServerOperationMode* Bridge::getServiceMode() {
  rt::Value answer = forward("getServiceMode", "_getServiceMode");
  if (answer.isUndefined() || answer.isNull()) return nullptr;
  // A page value is never one of the client's mode constants.
  throw std::runtime_error("Type Coercion failed: cannot convert " + answer.toString() +
                           " to ServerOperationMode.");
}

void Bridge::setRemoteServerMode() {
  forward("setRemoteServerMode", "_setRemoteServerMode");
}
void Bridge::setLocalServerMode() {
  forward("setLocalServerMode", "_setLocalServerMode");
}
void Bridge::setLocalRemoteServerMode() {
  forward("setLocalRemoteServerMode", "_setLocalRemoteServerMode");
}
void Bridge::clearOrganic() {
  forward("clearOrganic", "_clearOrganic");
}
// The page function is _clearIgnoreOrganic, without the "d" of the operation name; clearIgnoredRef
// below follows the same pattern.
void Bridge::clearIgnoredOrganic() {
  forward("clearIgnoredOrganic", "_clearIgnoreOrganic");
}
void Bridge::clearIgnoredRef() {
  forward("clearIgnoredRef", "_clearIgnoreRef");
}
void Bridge::trackTrans() {
  forward("trackTrans", "_trackTrans");
}

void Bridge::trackPageview(const std::string& page) {
  forward("trackPageview", "_trackPageview", {rt::Value(page)});
}
void Bridge::setVar(const std::string& value) {
  forward("setVar", "_setVar", {rt::Value(value)});
}
void Bridge::setDomainName(const std::string& name) {
  forward("setDomainName", "_setDomainName", {rt::Value(name)});
}
void Bridge::setCookiePath(const std::string& path) {
  forward("setCookiePath", "_setCookiePath", {rt::Value(path)});
}
void Bridge::cookiePathCopy(const std::string& path) {
  forward("cookiePathCopy", "_cookiePathCopy", {rt::Value(path)});
}
void Bridge::setLocalGifPath(const std::string& path) {
  forward("setLocalGifPath", "_setLocalGifPath", {rt::Value(path)});
}
void Bridge::addIgnoredOrganic(const std::string& keyword) {
  forward("addIgnoredOrganic", "_addIgnoredOrganic", {rt::Value(keyword)});
}
void Bridge::addIgnoredRef(const std::string& referrer) {
  forward("addIgnoredRef", "_addIgnoredRef", {rt::Value(referrer)});
}
void Bridge::setCampNameKey(const std::string& key) {
  forward("setCampNameKey", "_setCampNameKey", {rt::Value(key)});
}
void Bridge::setCampSourceKey(const std::string& key) {
  forward("setCampSourceKey", "_setCampSourceKey", {rt::Value(key)});
}
void Bridge::setCampMediumKey(const std::string& key) {
  forward("setCampMediumKey", "_setCampMediumKey", {rt::Value(key)});
}
void Bridge::setCampTermKey(const std::string& key) {
  forward("setCampTermKey", "_setCampTermKey", {rt::Value(key)});
}
void Bridge::setCampContentKey(const std::string& key) {
  forward("setCampContentKey", "_setCampContentKey", {rt::Value(key)});
}
void Bridge::setCampNOKey(const std::string& key) {
  forward("setCampNOKey", "_setCampNOKey", {rt::Value(key)});
}
void Bridge::setAllowHash(bool flag) {
  forward("setAllowHash", "_setAllowHash", {rt::Value(flag)});
}
void Bridge::setAllowAnchor(bool flag) {
  forward("setAllowAnchor", "_setAllowAnchor", {rt::Value(flag)});
}
void Bridge::setAllowLinker(bool flag) {
  forward("setAllowLinker", "_setAllowLinker", {rt::Value(flag)});
}
void Bridge::setCampaignTrack(bool flag) {
  forward("setCampaignTrack", "_setCampaignTrack", {rt::Value(flag)});
}
void Bridge::setClientInfo(bool flag) {
  forward("setClientInfo", "_setClientInfo", {rt::Value(flag)});
}
void Bridge::setDetectFlash(bool flag) {
  forward("setDetectFlash", "_setDetectFlash", {rt::Value(flag)});
}
void Bridge::setDetectTitle(bool flag) {
  forward("setDetectTitle", "_setDetectTitle", {rt::Value(flag)});
}
void Bridge::setSessionTimeout(int seconds) {
  forward("setSessionTimeout", "_setSessionTimeout", {rt::Value(seconds)});
}
void Bridge::setCookieTimeout(int seconds) {
  forward("setCookieTimeout", "_setCookieTimeout", {rt::Value(seconds)});
}
void Bridge::setSampleRate(double rate) {
  forward("setSampleRate", "_setSampleRate", {rt::Value(rate)});
}

void Bridge::link(const std::string& address, bool flag) {
  forward("link", "_link", {rt::Value(address), rt::Value(flag)});
}
void Bridge::addOrganic(const std::string& engine, const std::string& keyword) {
  forward("addOrganic", "_addOrganic", {rt::Value(engine), rt::Value(keyword)});
}
void Bridge::addItem(const std::string& item, const std::string& sku, const std::string& name,
                     const std::string& category, double price, int quantity) {
  forward("addItem", "_addItem",
          {rt::Value(item), rt::Value(sku), rt::Value(name), rt::Value(category), rt::Value(price),
           rt::Value(quantity)});
}

std::shared_ptr<rt::Object> Bridge::addTrans(const std::string& orderId,
                                             const std::string& affiliation, double total,
                                             double tax, double shipping, const std::string& city,
                                             const std::string& state, const std::string& country) {
  forward("addTrans", "_addTrans",
          {rt::Value(orderId), rt::Value(affiliation), rt::Value(total), rt::Value(tax),
           rt::Value(shipping), rt::Value(city), rt::Value(state), rt::Value(country)});
  // The page's answer is not passed on, so callers always get null.
  return nullptr;
}

bool Bridge::trackEvent(const std::string& category, const std::string& action,
                        const std::optional<std::string>& label, double value) {
  std::vector<rt::Value> args{rt::Value(category), rt::Value(action)};
  // The label is sent only when it is non-empty, and the value only with a label and when it is
  // not NaN: ("c", "a", none, 5) sends just "c" and "a".
  if (label && !label->empty()) {
    args.emplace_back(*label);
    if (!std::isnan(value)) args.emplace_back(value);
  }
  return forward("trackEvent", "_trackEvent", args).truthy();
}

void Bridge::resetSession() {
  _debug->warning("resetSession() not implemented");
}

void Bridge::linkByPost(const rt::Value& form, bool flag) {
  _debug->warning("linkByPost( " + form.toString() + ", " + (flag ? "true" : "false") +
                  " ) not implemented");
}

std::shared_ptr<core::EventTracker> Bridge::createEventTracker(const std::string& objectName) {
  _debug->info("createEventTracker( " + objectName + " )");
  // Logs the call first, then builds an EventTracker from the object name and this bridge.
  return std::make_shared<core::EventTracker>(objectName, *this);
}

}  // namespace wa::v4
