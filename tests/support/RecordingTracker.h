/*
 * Stands in for the analytics tracker in tests. It stores settings and reads them back, keeps page
 * views in order, and passes event listeners to a real dispatcher. Every other operation only
 * appends its own name to calls and returns a fixed value. Tests read pageViews and calls directly
 * to check what the game asked for and in what order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsTracker.h"
#include "runtime/events/EventDispatcher.h"

namespace zt {

// A tracker that keeps what the game asked of it: the settings it was built with, the page
// views, and the names of the other operations called.
class RecordingTracker : public wa::AnalyticsTracker {
 public:
  // Each page given to trackPageview, in call order, with duplicates kept.
  std::vector<std::string> pageViews;
  // Names of the recorded operations in call order. Setting accessors such as account() are not
  // recorded, but getAccount() is.
  std::vector<std::string> calls;

  std::string account() const override { return account_; }
  void account(std::string v) override { account_ = std::move(v); }
  std::shared_ptr<wa::v4::Configuration> config() const override { return config_; }
  void config(std::shared_ptr<wa::v4::Configuration> v) override { config_ = std::move(v); }
  std::shared_ptr<wa::debug::DebugConfiguration> debug() const override { return debug_; }
  void debug(std::shared_ptr<wa::debug::DebugConfiguration> v) override { debug_ = std::move(v); }
  std::string mode() const override { return mode_; }
  void mode(std::string v) override { mode_ = std::move(v); }
  bool visualDebug() const override { return visualDebug_; }
  void visualDebug(bool v) override { visualDebug_ = v; }
  // Reports ready from the start; nothing changes it.
  bool isReady() const override { return true; }

  void addEventListener(const std::string& type, rt::Listener l) override {
    events_->addEventListener(type, std::move(l));
  }
  void removeEventListener(const std::string& type, const rt::Listener& l) override {
    events_->removeEventListener(type, l);
  }
  // The dispatcher's result is discarded; the event is always reported as dispatched.
  bool dispatchEvent(rt::Event& e) override { return events_->dispatchEvent(e), true; }
  bool hasEventListener(const std::string& type) const override {
    return events_->hasEventListener(type);
  }
  // Treated the same as hasEventListener: only listeners registered on this tracker count.
  bool willTrigger(const std::string& type) const override { return hasEventListener(type); }

  void trackPageview(const std::string& page) override { pageViews.push_back(page); }
  // Records the call, then returns the same stored account that account() gives.
  std::string getAccount() override { return call("getAccount"), account_; }
  // A fixed version string, whatever the settings are.
  std::string getVersion() override { return call("getVersion"), "4.3as"; }
  void resetSession() override { call("resetSession"); }
  void setSampleRate(double) override { call("setSampleRate"); }
  void setSessionTimeout(int) override { call("setSessionTimeout"); }
  void setVar(const std::string&) override { call("setVar"); }
  void setAllowAnchor(bool) override { call("setAllowAnchor"); }
  void setCampContentKey(const std::string&) override { call("setCampContentKey"); }
  void setCampMediumKey(const std::string&) override { call("setCampMediumKey"); }
  void setCampNameKey(const std::string&) override { call("setCampNameKey"); }
  void setCampNOKey(const std::string&) override { call("setCampNOKey"); }
  void setCampSourceKey(const std::string&) override { call("setCampSourceKey"); }
  void setCampTermKey(const std::string&) override { call("setCampTermKey"); }
  void setCampaignTrack(bool) override { call("setCampaignTrack"); }
  void setCookieTimeout(int) override { call("setCookieTimeout"); }
  void cookiePathCopy(const std::string&) override { call("cookiePathCopy"); }
  void link(const std::string&, bool) override { call("link"); }
  void linkByPost(const rt::Value&, bool) override { call("linkByPost"); }
  void setAllowHash(bool) override { call("setAllowHash"); }
  void setAllowLinker(bool) override { call("setAllowLinker"); }
  void setCookiePath(const std::string&) override { call("setCookiePath"); }
  void setDomainName(const std::string&) override { call("setDomainName"); }
  void addItem(const std::string&, const std::string&, const std::string&, const std::string&,
               double, int) override {
    call("addItem");
  }
  std::shared_ptr<rt::Object> addTrans(const std::string&, const std::string&, double, double,
                                       double, const std::string&, const std::string&,
                                       const std::string&) override {
    // Returns no transaction object, so callers get null.
    return call("addTrans"), nullptr;
  }
  void trackTrans() override { call("trackTrans"); }
  std::shared_ptr<wa::core::EventTracker> createEventTracker(const std::string&) override {
    // No event tracker is made; callers get null.
    return call("createEventTracker"), nullptr;
  }
  bool trackEvent(const std::string&, const std::string&, const std::optional<std::string>&,
                  double) override {
    // Reports success for every event, and nothing is sent anywhere.
    return call("trackEvent"), true;
  }
  void addIgnoredOrganic(const std::string&) override { call("addIgnoredOrganic"); }
  void addIgnoredRef(const std::string&) override { call("addIgnoredRef"); }
  void addOrganic(const std::string&, const std::string&) override { call("addOrganic"); }
  void clearIgnoredOrganic() override { call("clearIgnoredOrganic"); }
  void clearIgnoredRef() override { call("clearIgnoredRef"); }
  void clearOrganic() override { call("clearOrganic"); }
  // This getter and the next two always answer true, whatever the matching setter was given.
  bool getClientInfo() override { return call("getClientInfo"), true; }
  bool getDetectFlash() override { return call("getDetectFlash"), true; }
  bool getDetectTitle() override { return call("getDetectTitle"), true; }
  void setClientInfo(bool) override { call("setClientInfo"); }
  void setDetectFlash(bool) override { call("setDetectFlash"); }
  void setDetectTitle(bool) override { call("setDetectTitle"); }
  // A fixed path; setLocalGifPath does not change it.
  std::string getLocalGifPath() override { return call("getLocalGifPath"), "/__utm.gif"; }
  const wa::core::ServerOperationMode* getServiceMode() override {
    // No mode object is kept, so callers get null.
    return call("getServiceMode"), nullptr;
  }
  void setLocalGifPath(const std::string&) override { call("setLocalGifPath"); }
  void setLocalRemoteServerMode() override { call("setLocalRemoteServerMode"); }
  void setLocalServerMode() override { call("setLocalServerMode"); }
  void setRemoteServerMode() override { call("setRemoteServerMode"); }

 private:
  // Copies the literal into a string, so calls owns its names.
  void call(const char* name) { calls.emplace_back(name); }

  std::string account_;
  std::shared_ptr<wa::v4::Configuration> config_;
  std::shared_ptr<wa::debug::DebugConfiguration> debug_;
  std::string mode_;
  bool visualDebug_ = false;
  // Made with the tracker and never replaced, so listeners stay registered while the settings
  // change.
  std::shared_ptr<rt::EventDispatcher> events_ = std::make_shared<rt::EventDispatcher>();
};

}  // namespace zt
