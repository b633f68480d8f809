#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/debug/DebugConfiguration.h"
#include "analytics/external/JavascriptProxy.h"
#include "analytics/v4/WebAnalyticsAPI.h"
#include "runtime/es/Value.h"

namespace wa::v4 {

// Forwards every tracking operation to a tracker object of the hosting page's analytics script.
// The page keeps one container object "_WATracker" that maps a key (an account identifier, or
// the dotted path of a page object) to a page tracker; the bridge keeps no state of its own.
// Construction fails (std::runtime_error) when the page script is missing or the account names
// neither a valid account nor an existing page tracker.
class Bridge : public WebAnalyticsAPI {
 public:
  // Page functions, as the text of function expressions the page calls with the arguments.
  static const char* const _checkWAJS_js;
  static const char* const _checkValidTrackingObject_js;
  static const char* const _createTrackingObject_js;
  static const char* const _injectTrackingObject_js;
  static const char* const _linkTrackingObject_js;
  // Where the page loads the analytics script from (named in the "not found" message).
  static const char* const scriptAddress;

  Bridge(std::string account, std::shared_ptr<debug::DebugConfiguration> debug,
         std::shared_ptr<external::JavascriptProxy> proxy);

  bool hasGAJS();
  bool hasTrackingAccount(const std::string& account);

  // The page expression of a page tracker's function: the container's entry for the account,
  // which is written as a quoted, escaped string so that no account text can change the
  // expression.
  static std::string trackerFunction(const std::string& container, const std::string& account,
                                     const std::string& function);

  std::string getAccount() override;
  std::string getVersion() override;
  void resetSession() override;
  void setSampleRate(double rate) override;
  void setSessionTimeout(int seconds) override;
  void setVar(const std::string& value) override;
  void trackPageview(const std::string& page = "") override;
  void setAllowAnchor(bool flag) override;
  void setCampContentKey(const std::string& key) override;
  void setCampMediumKey(const std::string& key) override;
  void setCampNameKey(const std::string& key) override;
  void setCampNOKey(const std::string& key) override;
  void setCampSourceKey(const std::string& key) override;
  void setCampTermKey(const std::string& key) override;
  void setCampaignTrack(bool flag) override;
  void setCookieTimeout(int seconds) override;
  void cookiePathCopy(const std::string& path) override;
  void link(const std::string& address, bool flag = false) override;
  void linkByPost(const rt::Value& form, bool flag = false) override;
  void setAllowHash(bool flag) override;
  void setAllowLinker(bool flag) override;
  void setCookiePath(const std::string& path) override;
  void setDomainName(const std::string& name) override;
  void addItem(const std::string& item, const std::string& sku, const std::string& name,
               const std::string& category, double price, int quantity) override;
  std::shared_ptr<rt::Object> addTrans(const std::string& orderId, const std::string& affiliation,
                                       double total, double tax, double shipping,
                                       const std::string& city, const std::string& state,
                                       const std::string& country) override;
  void trackTrans() override;
  std::shared_ptr<core::EventTracker> createEventTracker(const std::string& objectName) override;
  bool trackEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt,
                  double value = NaN) override;
  void addIgnoredOrganic(const std::string& keyword) override;
  void addIgnoredRef(const std::string& referrer) override;
  void addOrganic(const std::string& engine, const std::string& keyword) override;
  void clearIgnoredOrganic() override;
  void clearIgnoredRef() override;
  void clearOrganic() override;
  bool getClientInfo() override;
  bool getDetectFlash() override;
  bool getDetectTitle() override;
  void setClientInfo(bool flag) override;
  void setDetectFlash(bool flag) override;
  void setDetectTitle(bool flag) override;
  std::string getLocalGifPath() override;
  const core::ServerOperationMode* getServiceMode() override;
  void setLocalGifPath(const std::string& path) override;
  void setLocalRemoteServerMode() override;
  void setLocalServerMode() override;
  void setRemoteServerMode() override;

 private:
  bool _checkWAJS();
  void _injectTrackingObject();
  void _createTrackingObject(const std::string& account);
  bool _checkTrackingObject(const std::string& account);
  void _linkTrackingObject(const std::string& path);
  bool _checkValidTrackingObject(const std::string& account);
  rt::Value _call(const std::string& function, const std::vector<rt::Value>& args = {});

  // Announces the operation on the debug layer, then calls the page function.
  rt::Value forward(const std::string& operation, const std::string& function,
                    const std::vector<rt::Value>& args = {});
  std::string text(const std::string& operation, const std::string& function);
  bool flag(const std::string& operation, const std::string& function);

  bool _hasWATracker = false;
  std::shared_ptr<debug::DebugConfiguration> _debug;
  std::shared_ptr<external::JavascriptProxy> _proxy;
  std::string _jsContainer;
  std::string _account;
};

}  // namespace wa::v4
