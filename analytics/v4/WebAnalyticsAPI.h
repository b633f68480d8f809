/*
 * Declares the pure interface of the client's tracking operations: every method is pure virtual,
 * so each implementer supplies the whole set. Callers can then hold any implementer through a
 * WebAnalyticsAPI pointer or reference. Only EventTracker and ServerOperationMode are named from
 * elsewhere, and only by pointer, so forward declarations cover them.
 */
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "runtime/es/Value.h"

namespace wa::core {
// Used only through pointers in this header, so a declaration is enough and their headers need not
// be included here.
class EventTracker;
class ServerOperationMode;
}  // namespace wa::core

namespace wa::v4 {

// The tracking operations of the client, implemented by the engine, the page bridge, the call
// queue and the facade.
class WebAnalyticsAPI {
 public:
  // Quiet NaN is the "no value" default of trackEvent's value; test it with std::isnan, since NaN
  // compares unequal to everything, itself included.
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

  // Virtual, so that deleting an implementer through this interface runs the implementer's
  // destructor.
  virtual ~WebAnalyticsAPI() = default;

  virtual std::string getAccount() = 0;
  virtual std::string getVersion() = 0;
  virtual void resetSession() = 0;
  virtual void setSampleRate(double rate) = 0;
  virtual void setSessionTimeout(int seconds) = 0;
  virtual void setVar(const std::string& value) = 0;
  // Default arguments of virtual functions follow the static type of the call: a call through
  // WebAnalyticsAPI takes these defaults, not an override's, so implementers repeat them
  // unchanged, as Tracker does.
  virtual void trackPageview(const std::string& page = "") = 0;
  virtual void setAllowAnchor(bool flag) = 0;
  virtual void setCampContentKey(const std::string& key) = 0;
  virtual void setCampMediumKey(const std::string& key) = 0;
  virtual void setCampNameKey(const std::string& key) = 0;
  virtual void setCampNOKey(const std::string& key) = 0;
  virtual void setCampSourceKey(const std::string& key) = 0;
  virtual void setCampTermKey(const std::string& key) = 0;
  virtual void setCampaignTrack(bool flag) = 0;
  virtual void setCookieTimeout(int seconds) = 0;
  virtual void cookiePathCopy(const std::string& path) = 0;
  virtual void link(const std::string& address, bool flag = false) = 0;
  virtual void linkByPost(const rt::Value& form, bool flag = false) = 0;
  virtual void setAllowHash(bool flag) = 0;
  virtual void setAllowLinker(bool flag) = 0;
  virtual void setCookiePath(const std::string& path) = 0;
  virtual void setDomainName(const std::string& name) = 0;
  virtual void addItem(const std::string& item, const std::string& sku, const std::string& name,
                       const std::string& category, double price, int quantity) = 0;
  virtual std::shared_ptr<rt::Object> addTrans(const std::string& orderId,
                                               const std::string& affiliation, double total,
                                               double tax, double shipping, const std::string& city,
                                               const std::string& state,
                                               const std::string& country) = 0;
  virtual void trackTrans() = 0;
  virtual std::shared_ptr<core::EventTracker> createEventTracker(const std::string& objectName) = 0;
  virtual bool trackEvent(const std::string& category, const std::string& action,
                          const std::optional<std::string>& label = std::nullopt,
                          double value = NaN) = 0;
  virtual void addIgnoredOrganic(const std::string& keyword) = 0;
  virtual void addIgnoredRef(const std::string& referrer) = 0;
  virtual void addOrganic(const std::string& engine, const std::string& keyword) = 0;
  virtual void clearIgnoredOrganic() = 0;
  virtual void clearIgnoredRef() = 0;
  virtual void clearOrganic() = 0;
  virtual bool getClientInfo() = 0;
  virtual bool getDetectFlash() = 0;
  virtual bool getDetectTitle() = 0;
  virtual void setClientInfo(bool flag) = 0;
  virtual void setDetectFlash(bool flag) = 0;
  virtual void setDetectTitle(bool flag) = 0;
  virtual std::string getLocalGifPath() = 0;
  // Mode objects are compared by address, as Tracker's setters assign the addresses of static
  // modes.
  virtual const core::ServerOperationMode* getServiceMode() = 0;
  virtual void setLocalGifPath(const std::string& path) = 0;
  virtual void setLocalRemoteServerMode() = 0;
  virtual void setLocalServerMode() = 0;
  virtual void setRemoteServerMode() = 0;
};

}  // namespace wa::v4
