/*
 * Carries out the facade's build and event plumbing. Construction records the settings and
 * installs a call cache as the receiver. build then creates the runtime facts and the page proxy,
 * picks the engine or the bridge by mode, replays whatever the cache collected onto it, swaps it
 * in and announces READY. Event methods forward to the tracker's own dispatcher, not to the
 * display object.
 */
#include "analytics/WATracker.h"

#include <stdexcept>
#include <utility>

#include "analytics/API.h"
#include "analytics/debug/Layout.h"
#include "analytics/events/AnalyticsEvent.h"
#include "analytics/v4/Bridge.h"
#include "analytics/v4/Tracker.h"

namespace wa {

const utils::Version& WATracker::version() {
  return API::version();
}

// display_ keeps a raw pointer for the idle timer, while displayAlive_ holds a weak reference. If
// the display is not owned by a shared_ptr, that weak reference is empty and locking it in build
// yields null.
WATracker::WATracker(rt::DisplayObject& display, std::string account, std::string mode,
                     bool visualDebug, std::shared_ptr<v4::Configuration> config,
                     std::shared_ptr<debug::DebugConfiguration> debug)
    : display_(&display), displayAlive_(display.weak_from_this()) {
  // Until a build succeeds, every tracking call lands in this cache.
  tracker_ = std::make_shared<core::TrackerCache>();
  account_ = std::move(account);
  mode_ = std::move(mode);
  visualDebug_ = visualDebug;
  debug_ = debug ? debug : std::make_shared<debug::DebugConfiguration>();
  // The configuration gets the debug configuration only when the caller gave one.
  config_ = config ? std::move(config) : std::make_shared<v4::Configuration>(debug);
  // Runs last so that all settings above are in place. With autobuild false the caller must call
  // build itself, and until then calls stay queued.
  if (autobuild) build();
}

WATracker::~WATracker() = default;

std::shared_ptr<AnalyticsTracker> WATracker::create(rt::DisplayObject& display,
                                                    const std::string& account,
                                                    const std::string& mode, bool visualDebug) {
  return std::make_shared<WATracker>(display, account, mode, visualDebug);
}

void WATracker::build() {
  // Once a build has succeeded, later calls do nothing, so READY is dispatched once. A build that
  // threw leaves ready_ false and can be called again.
  if (isReady()) return;
  facts_ = std::make_shared<const utils::RuntimeFacts>(utils::RuntimeFacts::ofRuntime());
  jsproxy_ = std::make_shared<external::JavascriptProxy>(debug_, noPage(), facts_);
  if (visualDebug_) {
    // Null when the display has expired or was never owned by a shared_ptr.
    auto display = std::static_pointer_cast<rt::DisplayObject>(displayAlive_.lock());
    debug_->layout = std::make_shared<debug::Layout>(debug_, display);
    debug_->active(true);
  }
  // Before the first successful build this is the constructor's cache; the dynamic cast makes the
  // replay step a no-op if tracker_ is anything else.
  auto cache = std::dynamic_pointer_cast<core::TrackerCache>(tracker_);
  // Any mode other than BRIDGE, including an unknown string, builds the engine.
  std::shared_ptr<v4::WebAnalyticsAPI> receiver =
      mode_ == core::TrackerMode::BRIDGE ? buildBridge() : buildEngine();
  // Replays queued calls onto the new receiver before tracker_ is reassigned, so they run in their
  // original order ahead of any later call. The raw pointer stays valid during flush because the
  // local shared pointer owns the receiver.
  if (cache && !cache->isEmpty()) {
    cache->tracker = receiver.get();
    cache->flush();
  }
  tracker_ = std::move(receiver);
  // ready_ is set before dispatching, so READY listeners already see isReady() true and their
  // calls go straight to the receiver.
  ready_ = true;
  events::AnalyticsEvent ready(events::AnalyticsEvent::READY, this);
  eventDispatcher_->dispatchEvent(ready);
}

std::shared_ptr<v4::WebAnalyticsAPI> WATracker::buildEngine() {
  debug_->info("WATracker (AS3) v" + version().toString() + "\naccount: " + account_);
  adGlobals_ = std::make_shared<external::PageAdGlobals>(debug_, noPage(), facts_);
  dom_ = std::make_shared<external::HTMLDOM>(debug_, noPage(), facts_);
  // The DOM caches its properties before it is handed to the environment.
  dom_->cacheProperties();
  env_ = std::make_shared<utils::Environment>("", "", "", debug_, dom_, facts_);
  // The buffer is created before the GIF request and the idle timer, which both take it.
  buffer_ = std::make_shared<core::Buffer>(config_, debug_, false);
  gifRequest_ = std::make_shared<core::GIFRequest>(config_, debug_, buffer_, env_);
  idleTimer_ = std::make_shared<core::IdleTimer>(config_, debug_, *display_, buffer_);
  // Every tracker's environment gets the same static movieURL.
  env_->url(movieURL);
  return std::make_shared<v4::Tracker>(account_, config_, debug_, env_, buffer_, gifRequest_,
                                       adGlobals_);
}

std::shared_ptr<v4::WebAnalyticsAPI> WATracker::buildBridge() {
  debug_->info("WATracker (Bridge) v" + version().toString() + "\naccount: " + account_);
  return std::make_shared<v4::Bridge>(account_, debug_, jsproxy_);
}

void WATracker::addEventListener(const std::string& type, rt::Listener listener) {
  eventDispatcher_->addEventListener(type, std::move(listener));
}

void WATracker::removeEventListener(const std::string& type, const rt::Listener& listener) {
  eventDispatcher_->removeEventListener(type, listener);
}

// Always returns true, whatever the dispatcher reports.
bool WATracker::dispatchEvent(rt::Event& event) {
  eventDispatcher_->dispatchEvent(event);
  return true;
}

bool WATracker::hasEventListener(const std::string& type) const {
  return eventDispatcher_->hasEventListener(type);
}

// Answers exactly as hasEventListener does: only listeners on this tracker's own dispatcher count.
bool WATracker::willTrigger(const std::string& type) const {
  return eventDispatcher_->hasEventListener(type);
}

}  // namespace wa
