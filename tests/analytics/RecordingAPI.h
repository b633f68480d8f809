/*
 * A WebAnalyticsAPI double that appends each operation it receives, as "name(arguments)", to
 * `calls` in call order. It answers with fixed values: account "UA-1-2", version "4.3as", gif path
 * "/__utm.gif" and the remote server mode. The boolean getters and trackEvent return `answer`.
 * Numbers are formatted by rt::es::numberToString, and flags are written as "true" or "false".
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/core/EventTracker.h"
#include "analytics/core/ServerOperationMode.h"
#include "analytics/v4/WebAnalyticsAPI.h"
#include "runtime/es/Text.h"

namespace wat {

// A tracker that records every operation as "name(arguments)" and answers with fixed values.
class RecordingAPI : public wa::v4::WebAnalyticsAPI {
 public:
  // Holds one entry per operation, in call order, and tests compare it against the expected
  // sequence.
  std::vector<std::string> calls;
  // Returned by trackEvent, getClientInfo, getDetectFlash and getDetectTitle, so setting it to
  // false makes all four report false.
  bool answer = true;

  // The comma operator runs log first and then returns the fixed account string.
  std::string getAccount() override { return log("getAccount()"), "UA-1-2"; }
  std::string getVersion() override { return log("getVersion()"), "4.3as"; }
  void resetSession() override { log("resetSession()"); }
  void setSampleRate(double rate) override { log("setSampleRate(" + num(rate) + ")"); }
  void setSessionTimeout(int s) override { log("setSessionTimeout(" + std::to_string(s) + ")"); }
  void setVar(const std::string& v) override { log("setVar(" + v + ")"); }
  void trackPageview(const std::string& page) override { log("trackPageview(" + page + ")"); }
  void setAllowAnchor(bool f) override { log("setAllowAnchor(" + flag(f) + ")"); }
  void setCampContentKey(const std::string& k) override { log("setCampContentKey(" + k + ")"); }
  void setCampMediumKey(const std::string& k) override { log("setCampMediumKey(" + k + ")"); }
  void setCampNameKey(const std::string& k) override { log("setCampNameKey(" + k + ")"); }
  void setCampNOKey(const std::string& k) override { log("setCampNOKey(" + k + ")"); }
  void setCampSourceKey(const std::string& k) override { log("setCampSourceKey(" + k + ")"); }
  void setCampTermKey(const std::string& k) override { log("setCampTermKey(" + k + ")"); }
  void setCampaignTrack(bool f) override { log("setCampaignTrack(" + flag(f) + ")"); }
  void setCookieTimeout(int s) override { log("setCookieTimeout(" + std::to_string(s) + ")"); }
  void cookiePathCopy(const std::string& p) override { log("cookiePathCopy(" + p + ")"); }
  void link(const std::string& a, bool f) override { log("link(" + a + ", " + flag(f) + ")"); }
  // The rt::Value argument is not logged, only the flag.
  void linkByPost(const rt::Value&, bool f) override { log("linkByPost(" + flag(f) + ")"); }
  void setAllowHash(bool f) override { log("setAllowHash(" + flag(f) + ")"); }
  void setAllowLinker(bool f) override { log("setAllowLinker(" + flag(f) + ")"); }
  void setCookiePath(const std::string& p) override { log("setCookiePath(" + p + ")"); }
  void setDomainName(const std::string& n) override { log("setDomainName(" + n + ")"); }
  void addItem(const std::string& item, const std::string& sku, const std::string& name,
               const std::string& category, double price, int quantity) override {
    log("addItem(" + item + ", " + sku + ", " + name + ", " + category + ", " + num(price) + ", " +
        std::to_string(quantity) + ")");
  }
  // Only the order id is logged, and the result is nullptr, so callers get no transaction object
  // back.
  std::shared_ptr<rt::Object> addTrans(const std::string& orderId, const std::string&, double,
                                       double, double, const std::string&, const std::string&,
                                       const std::string&) override {
    log("addTrans(" + orderId + ")");
    return nullptr;
  }
  void trackTrans() override { log("trackTrans()"); }
  // Besides logging, this returns a real EventTracker built with the given name and this recorder.
  std::shared_ptr<wa::core::EventTracker> createEventTracker(const std::string& name) override {
    log("createEventTracker(" + name + ")");
    return std::make_shared<wa::core::EventTracker>(name, *this);
  }
  bool trackEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label, double value) override {
    // A missing label is logged as "none", so a call without a label can be told apart from one
    // with an empty label.
    log("trackEvent(" + category + ", " + action + ", " + label.value_or("none") + ", " +
        num(value) + ")");
    return answer;
  }
  void addIgnoredOrganic(const std::string& k) override { log("addIgnoredOrganic(" + k + ")"); }
  void addIgnoredRef(const std::string& r) override { log("addIgnoredRef(" + r + ")"); }
  void addOrganic(const std::string& e, const std::string& k) override {
    log("addOrganic(" + e + ", " + k + ")");
  }
  void clearIgnoredOrganic() override { log("clearIgnoredOrganic()"); }
  void clearIgnoredRef() override { log("clearIgnoredRef()"); }
  void clearOrganic() override { log("clearOrganic()"); }
  bool getClientInfo() override { return log("getClientInfo()"), answer; }
  bool getDetectFlash() override { return log("getDetectFlash()"), answer; }
  bool getDetectTitle() override { return log("getDetectTitle()"), answer; }
  void setClientInfo(bool f) override { log("setClientInfo(" + flag(f) + ")"); }
  void setDetectFlash(bool f) override { log("setDetectFlash(" + flag(f) + ")"); }
  void setDetectTitle(bool f) override { log("setDetectTitle(" + flag(f) + ")"); }
  std::string getLocalGifPath() override { return log("getLocalGifPath()"), "/__utm.gif"; }
  // Returns the address of the shared static remote mode, which the caller does not own.
  const wa::core::ServerOperationMode* getServiceMode() override {
    return log("getServiceMode()"), &wa::core::ServerOperationMode::remote;
  }
  void setLocalGifPath(const std::string& p) override { log("setLocalGifPath(" + p + ")"); }
  void setLocalRemoteServerMode() override { log("setLocalRemoteServerMode()"); }
  void setLocalServerMode() override { log("setLocalServerMode()"); }
  void setRemoteServerMode() override { log("setRemoteServerMode()"); }

 private:
  // Takes the text by value and moves it into the list, which avoids a second copy.
  void log(std::string call) { calls.push_back(std::move(call)); }
  static std::string num(double v) { return rt::es::numberToString(v); }
  static std::string flag(bool f) { return f ? "true" : "false"; }
};

}  // namespace wat
