/*
 * Stands in for a tracker by turning every call without a result into a Call record (operation
 * name plus arguments as rt::Value) at the back of a deque. Calls with a result never get queued.
 * flush later pops the records oldest first and looks each name up in a static table of lambdas.
 * Each lambda converts the stored values back to typed arguments and calls the method of the same
 * name on `tracker`. The names passed to enqueue must equal the table's keys: a record whose name
 * has no entry is popped and lost without notice.
 */
#include "analytics/core/TrackerCache.h"

#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "runtime/es/Text.h"

namespace wa::core {

namespace {

using Args = std::vector<rt::Value>;
using API = v4::WebAnalyticsAPI;

// A missing argument reads as an empty string.
std::string text(const Args& a, std::size_t i) {
  return i < a.size() ? a[i].toString() : "";
}
// A missing argument reads as NaN, the same default trackEvent's value parameter uses.
double number(const Args& a, std::size_t i) {
  return i < a.size() ? a[i].toNumber() : API::NaN;
}
// A missing argument is false; otherwise the value's truthiness decides.
bool flag(const Args& a, std::size_t i) {
  return i < a.size() && a[i].truthy();
}
// NaN and the infinities become 0. Other numbers go through ES ToInt32, which truncates and wraps
// modulo 2^32: 3.9 gives 3, -1.5 gives -1 and 4294967301 gives 5.
int whole(const Args& a, std::size_t i) {
  double n = number(a, i);
  return std::isfinite(n) ? static_cast<int>(rt::es::toInt32(n)) : 0;
}
// A missing argument becomes a default-constructed rt::Value, passed on as it is.
rt::Value any(const Args& a, std::size_t i) {
  return i < a.size() ? a[i] : rt::Value();
}
// On replay, an absent, undefined or null argument gives nullopt, and any other value gives its
// string form.
std::optional<std::string> optionalText(const Args& a, std::size_t i) {
  if (i >= a.size() || a[i].isUndefined() || a[i].isNull()) return std::nullopt;
  return a[i].toString();
}

// The operations a recorded call can name, by name.
const std::map<std::string, std::function<void(API&, const Args&)>>& operations() {
  // The table is a function-local static, built once on first use. Each lambda reads positions in
  // the same order the matching setter below pushed them.
  static const std::map<std::string, std::function<void(API&, const Args&)>> table = {
      {"resetSession", [](API& t, const Args&) { t.resetSession(); }},
      {"setSampleRate", [](API& t, const Args& a) { t.setSampleRate(number(a, 0)); }},
      {"setSessionTimeout", [](API& t, const Args& a) { t.setSessionTimeout(whole(a, 0)); }},
      {"setVar", [](API& t, const Args& a) { t.setVar(text(a, 0)); }},
      {"trackPageview", [](API& t, const Args& a) { t.trackPageview(text(a, 0)); }},
      {"setAllowAnchor", [](API& t, const Args& a) { t.setAllowAnchor(flag(a, 0)); }},
      {"setCampContentKey", [](API& t, const Args& a) { t.setCampContentKey(text(a, 0)); }},
      {"setCampMediumKey", [](API& t, const Args& a) { t.setCampMediumKey(text(a, 0)); }},
      {"setCampNameKey", [](API& t, const Args& a) { t.setCampNameKey(text(a, 0)); }},
      {"setCampNOKey", [](API& t, const Args& a) { t.setCampNOKey(text(a, 0)); }},
      {"setCampSourceKey", [](API& t, const Args& a) { t.setCampSourceKey(text(a, 0)); }},
      {"setCampTermKey", [](API& t, const Args& a) { t.setCampTermKey(text(a, 0)); }},
      {"setCampaignTrack", [](API& t, const Args& a) { t.setCampaignTrack(flag(a, 0)); }},
      {"setCookieTimeout", [](API& t, const Args& a) { t.setCookieTimeout(whole(a, 0)); }},
      {"cookiePathCopy", [](API& t, const Args& a) { t.cookiePathCopy(text(a, 0)); }},
      {"link", [](API& t, const Args& a) { t.link(text(a, 0), flag(a, 1)); }},
      {"linkByPost", [](API& t, const Args& a) { t.linkByPost(any(a, 0), flag(a, 1)); }},
      {"setAllowHash", [](API& t, const Args& a) { t.setAllowHash(flag(a, 0)); }},
      {"setAllowLinker", [](API& t, const Args& a) { t.setAllowLinker(flag(a, 0)); }},
      {"setCookiePath", [](API& t, const Args& a) { t.setCookiePath(text(a, 0)); }},
      {"setDomainName", [](API& t, const Args& a) { t.setDomainName(text(a, 0)); }},
      {"addItem",
       [](API& t, const Args& a) {
         // Positions 0 to 3 are the item, sku, name and category texts, 4 is the price and 5 the
         // quantity, which goes through ToInt32 again.
         t.addItem(text(a, 0), text(a, 1), text(a, 2), text(a, 3), number(a, 4), whole(a, 5));
       }},
      {"trackTrans", [](API& t, const Args&) { t.trackTrans(); }},
      {"trackEvent",
       [](API& t, const Args& a) {
         // The label sits at position 2 even when absent, so the value is always found at position
         // 3.
         t.trackEvent(text(a, 0), text(a, 1), optionalText(a, 2), number(a, 3));
       }},
      {"addIgnoredOrganic", [](API& t, const Args& a) { t.addIgnoredOrganic(text(a, 0)); }},
      {"addIgnoredRef", [](API& t, const Args& a) { t.addIgnoredRef(text(a, 0)); }},
      {"addOrganic", [](API& t, const Args& a) { t.addOrganic(text(a, 0), text(a, 1)); }},
      {"clearIgnoredOrganic", [](API& t, const Args&) { t.clearIgnoredOrganic(); }},
      {"clearIgnoredRef", [](API& t, const Args&) { t.clearIgnoredRef(); }},
      {"clearOrganic", [](API& t, const Args&) { t.clearOrganic(); }},
      {"setClientInfo", [](API& t, const Args& a) { t.setClientInfo(flag(a, 0)); }},
      {"setDetectFlash", [](API& t, const Args& a) { t.setDetectFlash(flag(a, 0)); }},
      {"setDetectTitle", [](API& t, const Args& a) { t.setDetectTitle(flag(a, 0)); }},
      {"setLocalGifPath", [](API& t, const Args& a) { t.setLocalGifPath(text(a, 0)); }},
      {"setLocalRemoteServerMode", [](API& t, const Args&) { t.setLocalRemoteServerMode(); }},
      {"setLocalServerMode", [](API& t, const Args&) { t.setLocalServerMode(); }},
      {"setRemoteServerMode", [](API& t, const Args&) { t.setRemoteServerMode(); }},
  };
  return table;
}

// An absent label is stored as a default value rather than omitted, which keeps trackEvent's
// argument list at four entries.
rt::Value label(const std::optional<std::string>& value) {
  return value ? rt::Value(*value) : rt::Value();
}

}  // namespace

bool TrackerCache::enqueue(const std::optional<std::string>& name, std::vector<rt::Value> args) {
  // Every setter below passes a literal name, so from them the call is always recorded; only a
  // caller passing nullopt gets false.
  if (!name) return false;
  calls_.push_back(Call{*name, std::move(args)});
  return true;
}

std::optional<TrackerCache::Call> TrackerCache::element() const {
  if (calls_.empty()) return std::nullopt;
  // Returns a copy of the oldest record without removing it.
  return calls_.front();
}

bool TrackerCache::replay(const Call& call) {
  auto found = operations().find(call.name);
  if (found == operations().end()) return false;
  // flush only calls this with a non-null tracker. Anything the receiver throws propagates to the
  // caller.
  found->second(*tracker, call.args);
  return true;
}

void TrackerCache::flush() {
  // Without a receiver the records stay queued, so a later flush, after `tracker` is set, still
  // replays them.
  if (tracker == nullptr || calls_.empty()) return;
  // The count is captured first, so records added during replay, for example by a receiver that
  // calls back into this cache, wait for the next flush.
  const std::size_t count = calls_.size();
  // The emptiness test stops the loop if a receiver clears this cache in the middle of replay.
  for (std::size_t i = 0; i < count && !calls_.empty(); ++i) {
    Call call = std::move(calls_.front());
    // Each record is popped before it is replayed. With three records where the second throws, the
    // first is applied, the second is gone and the third stays queued.
    calls_.pop_front();
    replay(call);
  }
}

void TrackerCache::notReady(const char* operation) {
  // With the flag unset, the caller silently gets the placeholder that follows.
  if (CACHE_THROW_ERROR) {
    throw IllegalOperationError(std::string("The tracker is not ready and you can use the '") +
                                operation + "' method for the moment.");
  }
}

std::string TrackerCache::getAccount() {
  notReady("getAccount");
  // The placeholders are an empty string, false or nullptr; none of them comes from real tracker
  // state.
  return "";
}
std::string TrackerCache::getVersion() {
  notReady("getVersion");
  return "";
}
std::string TrackerCache::getLocalGifPath() {
  notReady("getLocalGifPath");
  return "";
}
bool TrackerCache::getClientInfo() {
  notReady("getClientInfo");
  return false;
}
bool TrackerCache::getDetectFlash() {
  notReady("getDetectFlash");
  return false;
}
bool TrackerCache::getDetectTitle() {
  notReady("getDetectTitle");
  return false;
}
const ServerOperationMode* TrackerCache::getServiceMode() {
  notReady("getServiceMode");
  return nullptr;
}
// The order values are discarded: addTrans is not recorded, so a transaction begun before the
// receiver exists is not replayed.
std::shared_ptr<rt::Object> TrackerCache::addTrans(const std::string&, const std::string&, double,
                                                   double, double, const std::string&,
                                                   const std::string&, const std::string&) {
  notReady("addTrans");
  return nullptr;
}
std::shared_ptr<EventTracker> TrackerCache::createEventTracker(const std::string&) {
  notReady("createEventTracker");
  return nullptr;
}

void TrackerCache::resetSession() {
  enqueue("resetSession");
}
void TrackerCache::setSampleRate(double rate) {
  enqueue("setSampleRate", {rate});
}
void TrackerCache::setSessionTimeout(int seconds) {
  // The int is stored as an rt::Value number; the replayed call converts it back through whole().
  enqueue("setSessionTimeout", {seconds});
}
void TrackerCache::setVar(const std::string& value) {
  enqueue("setVar", {value});
}
void TrackerCache::trackPageview(const std::string& page) {
  enqueue("trackPageview", {page});
}
void TrackerCache::setAllowAnchor(bool flag) {
  enqueue("setAllowAnchor", {flag});
}
void TrackerCache::setCampContentKey(const std::string& key) {
  enqueue("setCampContentKey", {key});
}
void TrackerCache::setCampMediumKey(const std::string& key) {
  enqueue("setCampMediumKey", {key});
}
void TrackerCache::setCampNameKey(const std::string& key) {
  enqueue("setCampNameKey", {key});
}
void TrackerCache::setCampNOKey(const std::string& key) {
  enqueue("setCampNOKey", {key});
}
void TrackerCache::setCampSourceKey(const std::string& key) {
  enqueue("setCampSourceKey", {key});
}
void TrackerCache::setCampTermKey(const std::string& key) {
  enqueue("setCampTermKey", {key});
}
void TrackerCache::setCampaignTrack(bool flag) {
  enqueue("setCampaignTrack", {flag});
}
void TrackerCache::setCookieTimeout(int seconds) {
  enqueue("setCookieTimeout", {seconds});
}
void TrackerCache::cookiePathCopy(const std::string& path) {
  enqueue("cookiePathCopy", {path});
}
void TrackerCache::link(const std::string& address, bool flag) {
  enqueue("link", {address, flag});
}
void TrackerCache::linkByPost(const rt::Value& form, bool flag) {
  // The form value is kept unconverted and handed back on replay through any().
  enqueue("linkByPost", {form, flag});
}
void TrackerCache::setAllowHash(bool flag) {
  enqueue("setAllowHash", {flag});
}
void TrackerCache::setAllowLinker(bool flag) {
  enqueue("setAllowLinker", {flag});
}
void TrackerCache::setCookiePath(const std::string& path) {
  enqueue("setCookiePath", {path});
}
void TrackerCache::setDomainName(const std::string& name) {
  enqueue("setDomainName", {name});
}
void TrackerCache::addItem(const std::string& item, const std::string& sku, const std::string& name,
                           const std::string& category, double price, int quantity) {
  enqueue("addItem", {item, sku, name, category, price, quantity});
}
void TrackerCache::trackTrans() {
  enqueue("trackTrans");
}
bool TrackerCache::trackEvent(const std::string& category, const std::string& action,
                              const std::optional<std::string>& label_, double value) {
  // The receiver's own result is discarded on replay, so true here only means the call was
  // recorded.
  enqueue("trackEvent", {category, action, label(label_), value});
  return true;
}
void TrackerCache::addIgnoredOrganic(const std::string& keyword) {
  enqueue("addIgnoredOrganic", {keyword});
}
void TrackerCache::addIgnoredRef(const std::string& referrer) {
  enqueue("addIgnoredRef", {referrer});
}
void TrackerCache::addOrganic(const std::string& engine, const std::string& keyword) {
  // The engine comes first and the keyword key second, matching the "addOrganic" table entry.
  enqueue("addOrganic", {engine, keyword});
}
void TrackerCache::clearIgnoredOrganic() {
  enqueue("clearIgnoredOrganic");
}
void TrackerCache::clearIgnoredRef() {
  enqueue("clearIgnoredRef");
}
void TrackerCache::clearOrganic() {
  enqueue("clearOrganic");
}
void TrackerCache::setClientInfo(bool flag) {
  enqueue("setClientInfo", {flag});
}
void TrackerCache::setDetectFlash(bool flag) {
  enqueue("setDetectFlash", {flag});
}
void TrackerCache::setDetectTitle(bool flag) {
  enqueue("setDetectTitle", {flag});
}
void TrackerCache::setLocalGifPath(const std::string& path) {
  enqueue("setLocalGifPath", {path});
}
void TrackerCache::setLocalRemoteServerMode() {
  enqueue("setLocalRemoteServerMode");
}
void TrackerCache::setLocalServerMode() {
  enqueue("setLocalServerMode");
}
void TrackerCache::setRemoteServerMode() {
  enqueue("setRemoteServerMode");
}

}  // namespace wa::core
