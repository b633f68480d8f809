/*
 * Declares the facade's state and its one-line forwards. tracker_ is the only path for tracking
 * calls: it starts as a TrackerCache, and build replaces it with the engine or the bridge. In
 * engine mode the component pointers become non-null at that point. Settings are plain fields that
 * build reads, and each instance owns an event dispatcher separate from the display object. create
 * returns instances in a shared_ptr, and they cannot be copied.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/AnalyticsTracker.h"
#include "analytics/core/Buffer.h"
#include "analytics/core/GIFRequest.h"
#include "analytics/core/IdleTimer.h"
#include "analytics/core/TrackerCache.h"
#include "analytics/core/TrackerMode.h"
#include "analytics/debug/DebugConfiguration.h"
#include "analytics/external/HTMLDOM.h"
#include "analytics/external/JavascriptProxy.h"
#include "analytics/external/PageAdGlobals.h"
#include "analytics/utils/Environment.h"
#include "analytics/utils/Version.h"
#include "analytics/v4/Configuration.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/events/EventDispatcher.h"

namespace wa {

// The tracker the game creates: keeps account, mode and settings, builds the components of its
// mode (its own engine for "AS3", the page's tracker for "Bridge") and forwards every tracking
// operation to the receiver, or to a call queue until the build is done. With `autobuild` the
// build runs inside the constructor and ends with an AnalyticsEvent::READY.
class WATracker : public AnalyticsTracker {
 public:
  // Shared by all instances and read in each constructor. Setting it false before constructing
  // leaves the tracker unbuilt, so settings can change and a READY listener can be added before
  // calling build.
  static inline bool autobuild = true;
  // The same value as API::version(), used in the build's log line.
  static const utils::Version& version();

  // The address of the running movie, as the stage's loader reports it.
  static inline std::string movieURL = "app:/Main.swf";

  // The build's failures (an invalid account, a display object off the stage) pass through.
  WATracker(rt::DisplayObject& display, std::string account,
            std::string mode = core::TrackerMode::AS3, bool visualDebug = false,
            std::shared_ptr<v4::Configuration> config = nullptr,
            std::shared_ptr<debug::DebugConfiguration> debug = nullptr);
  ~WATracker() override;
  WATracker(const WATracker&) = delete;
  WATracker& operator=(const WATracker&) = delete;

  // A facade with the default settings, as the game builds its trackers.
  static std::shared_ptr<AnalyticsTracker> create(rt::DisplayObject& display,
                                                  const std::string& account,
                                                  const std::string& mode, bool visualDebug);

  // Builds when not ready; nothing otherwise.
  void build();

  std::string account() const override { return account_; }
  // These setters only change the stored field. build reads account, mode, config, debug and
  // visualDebug, so a change matters only before a successful build; once the tracker is ready,
  // build never runs again.
  void account(std::string value) override { account_ = std::move(value); }
  std::shared_ptr<v4::Configuration> config() const override { return config_; }
  void config(std::shared_ptr<v4::Configuration> value) override { config_ = std::move(value); }
  std::shared_ptr<debug::DebugConfiguration> debug() const override { return debug_; }
  void debug(std::shared_ptr<debug::DebugConfiguration> value) override {
    debug_ = std::move(value);
  }
  std::string mode() const override { return mode_; }
  void mode(std::string value) override { mode_ = std::move(value); }
  bool visualDebug() const override { return visualDebug_; }
  void visualDebug(bool value) override { visualDebug_ = value; }
  // Becomes true at the end of a successful build, just before READY is dispatched.
  bool isReady() const override { return ready_; }

  void addEventListener(const std::string& type, rt::Listener listener) override;
  void removeEventListener(const std::string& type, const rt::Listener& listener) override;
  bool dispatchEvent(rt::Event& event) override;
  bool hasEventListener(const std::string& type) const override;
  bool willTrigger(const std::string& type) const override;

  // Every tracking call below forwards unchanged to tracker_: the cache before the build, then the
  // engine or the bridge. Return values come from whichever receiver is current.
  std::string getAccount() override { return tracker_->getAccount(); }
  std::string getVersion() override { return tracker_->getVersion(); }
  void resetSession() override { tracker_->resetSession(); }
  void setSampleRate(double rate) override { tracker_->setSampleRate(rate); }
  void setSessionTimeout(int seconds) override { tracker_->setSessionTimeout(seconds); }
  void setVar(const std::string& value) override { tracker_->setVar(value); }
  // Default arguments are bound by static type. A call through AnalyticsTracker or WebAnalyticsAPI
  // uses that class's defaults, not the ones declared here.
  void trackPageview(const std::string& page = "") override { tracker_->trackPageview(page); }
  void setAllowAnchor(bool flag) override { tracker_->setAllowAnchor(flag); }
  void setCampContentKey(const std::string& key) override { tracker_->setCampContentKey(key); }
  void setCampMediumKey(const std::string& key) override { tracker_->setCampMediumKey(key); }
  void setCampNameKey(const std::string& key) override { tracker_->setCampNameKey(key); }
  void setCampNOKey(const std::string& key) override { tracker_->setCampNOKey(key); }
  void setCampSourceKey(const std::string& key) override { tracker_->setCampSourceKey(key); }
  void setCampTermKey(const std::string& key) override { tracker_->setCampTermKey(key); }
  void setCampaignTrack(bool flag) override { tracker_->setCampaignTrack(flag); }
  void setCookieTimeout(int seconds) override { tracker_->setCookieTimeout(seconds); }
  void cookiePathCopy(const std::string& path) override { tracker_->cookiePathCopy(path); }
  void link(const std::string& address, bool flag = false) override {
    tracker_->link(address, flag);
  }
  void linkByPost(const rt::Value& form, bool flag = false) override {
    tracker_->linkByPost(form, flag);
  }
  void setAllowHash(bool flag) override { tracker_->setAllowHash(flag); }
  void setAllowLinker(bool flag) override { tracker_->setAllowLinker(flag); }
  void setCookiePath(const std::string& path) override { tracker_->setCookiePath(path); }
  void setDomainName(const std::string& name) override { tracker_->setDomainName(name); }
  void addItem(const std::string& item, const std::string& sku, const std::string& name,
               const std::string& category, double price, int quantity) override {
    tracker_->addItem(item, sku, name, category, price, quantity);
  }
  std::shared_ptr<rt::Object> addTrans(const std::string& orderId, const std::string& affiliation,
                                       double total, double tax, double shipping,
                                       const std::string& city, const std::string& state,
                                       const std::string& country) override {
    return tracker_->addTrans(orderId, affiliation, total, tax, shipping, city, state, country);
  }
  void trackTrans() override { tracker_->trackTrans(); }
  std::shared_ptr<core::EventTracker> createEventTracker(const std::string& objectName) override {
    return tracker_->createEventTracker(objectName);
  }
  // An absent label is std::nullopt and an absent value is NaN; both pass through unchanged.
  bool trackEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt,
                  double value = NaN) override {
    return tracker_->trackEvent(category, action, label, value);
  }
  void addIgnoredOrganic(const std::string& keyword) override {
    tracker_->addIgnoredOrganic(keyword);
  }
  void addIgnoredRef(const std::string& referrer) override { tracker_->addIgnoredRef(referrer); }
  void addOrganic(const std::string& engine, const std::string& keyword) override {
    tracker_->addOrganic(engine, keyword);
  }
  void clearIgnoredOrganic() override { tracker_->clearIgnoredOrganic(); }
  void clearIgnoredRef() override { tracker_->clearIgnoredRef(); }
  void clearOrganic() override { tracker_->clearOrganic(); }
  bool getClientInfo() override { return tracker_->getClientInfo(); }
  bool getDetectFlash() override { return tracker_->getDetectFlash(); }
  bool getDetectTitle() override { return tracker_->getDetectTitle(); }
  void setClientInfo(bool flag) override { tracker_->setClientInfo(flag); }
  void setDetectFlash(bool flag) override { tracker_->setDetectFlash(flag); }
  void setDetectTitle(bool flag) override { tracker_->setDetectTitle(flag); }
  std::string getLocalGifPath() override { return tracker_->getLocalGifPath(); }
  const core::ServerOperationMode* getServiceMode() override { return tracker_->getServiceMode(); }
  void setLocalGifPath(const std::string& path) override { tracker_->setLocalGifPath(path); }
  void setLocalRemoteServerMode() override { tracker_->setLocalRemoteServerMode(); }
  void setLocalServerMode() override { tracker_->setLocalServerMode(); }
  void setRemoteServerMode() override { tracker_->setRemoteServerMode(); }

  // The components of the "AS3" build (null before it or in the other mode).
  const std::shared_ptr<core::Buffer>& buffer() const { return buffer_; }
  // Each accessor returns a reference to the member, so a holder of the reference sees the build's
  // result, but a copy taken before the build stays null.
  const std::shared_ptr<core::GIFRequest>& gifRequest() const { return gifRequest_; }
  const std::shared_ptr<core::IdleTimer>& idleTimer() const { return idleTimer_; }
  const std::shared_ptr<utils::Environment>& environment() const { return env_; }
  // The current receiver: the call queue until the build, then the engine or the bridge.
  v4::WebAnalyticsAPI& receiver() const { return *tracker_; }

 private:
  std::shared_ptr<v4::WebAnalyticsAPI> buildEngine();
  std::shared_ptr<v4::WebAnalyticsAPI> buildBridge();
  // Each call makes a new NoPageBridge, so the JavaScript proxy, the ad globals and the DOM each
  // get their own instance.
  static std::shared_ptr<external::PageBridge> noPage() {
    return std::make_shared<external::NoPageBridge>();
  }

  std::shared_ptr<external::PageAdGlobals> adGlobals_;
  std::shared_ptr<utils::Environment> env_;
  bool visualDebug_ = false;
  std::shared_ptr<core::IdleTimer> idleTimer_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::shared_ptr<core::Buffer> buffer_;
  std::shared_ptr<v4::Configuration> config_;
  std::string mode_;
  // Non-owning; buildEngine dereferences it for the idle timer.
  rt::DisplayObject* display_;
  // Observes the display's lifetime and is locked only for the visual debug layout.
  std::weak_ptr<rt::EventDispatcher> displayAlive_;
  // Built in every mode; only the bridge receives it.
  std::shared_ptr<external::JavascriptProxy> jsproxy_;
  std::shared_ptr<external::HTMLDOM> dom_;
  // The runtime's facts of the machine, shared by the environment and the page proxies.
  std::shared_ptr<const utils::RuntimeFacts> facts_;
  // Created with the object, so listeners can be added before the build runs.
  std::shared_ptr<rt::EventDispatcher> eventDispatcher_ = std::make_shared<rt::EventDispatcher>();
  bool ready_ = false;
  std::shared_ptr<core::GIFRequest> gifRequest_;
  std::string account_;
  // The current receiver of tracking calls. build swaps it only after the cache has been flushed.
  std::shared_ptr<v4::WebAnalyticsAPI> tracker_;
};

}  // namespace wa
