#pragma once

#include <memory>
#include <string>

#include "analytics/v4/WebAnalyticsAPI.h"
#include "runtime/events/EventDispatcher.h"

namespace wa {

namespace v4 {
class Configuration;
}
namespace debug {
class DebugConfiguration;
}

// A tracker facade as the game holds it: every tracking operation, the settings it is built
// with, whether it is ready, and its events (AnalyticsEvent::READY). The game calls only
// trackPageview, which never fails the caller.
class AnalyticsTracker : public v4::WebAnalyticsAPI {
 public:
  virtual std::string account() const = 0;
  virtual void account(std::string value) = 0;
  virtual std::shared_ptr<v4::Configuration> config() const = 0;
  virtual void config(std::shared_ptr<v4::Configuration> value) = 0;
  virtual std::shared_ptr<debug::DebugConfiguration> debug() const = 0;
  virtual void debug(std::shared_ptr<debug::DebugConfiguration> value) = 0;
  virtual std::string mode() const = 0;
  virtual void mode(std::string value) = 0;
  virtual bool visualDebug() const = 0;
  virtual void visualDebug(bool value) = 0;
  virtual bool isReady() const = 0;

  virtual void addEventListener(const std::string& type, rt::Listener listener) = 0;
  virtual void removeEventListener(const std::string& type, const rt::Listener& listener) = 0;
  virtual bool dispatchEvent(rt::Event& event) = 0;
  virtual bool hasEventListener(const std::string& type) const = 0;
  virtual bool willTrigger(const std::string& type) const = 0;
};

}  // namespace wa
