#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/debug/DebugConfiguration.h"
#include "analytics/external/HTMLDOM.h"
#include "analytics/utils/Protocols.h"
#include "analytics/utils/RuntimeFacts.h"
#include "analytics/utils/UserAgent.h"
#include "analytics/utils/Version.h"

namespace wa::utils {

// Where the client runs: the runtime's facts, the running movie's address with its protocol and
// domain name, and the hosting page's facts (none on the device, where fixed fall-backs apply).
class Environment {
 public:
  // An empty application name becomes "AIR" (or "Flash" outside the application sandbox); an
  // empty application version becomes the runtime's version.
  Environment(std::string url = "", std::string appName = "", std::string_view appVersion = "",
              std::shared_ptr<debug::DebugConfiguration> debug = nullptr,
              std::shared_ptr<external::HTMLDOM> dom = nullptr,
              std::shared_ptr<const RuntimeFacts> facts = std::make_shared<RuntimeFacts>());
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

  const RuntimeFacts& facts() const { return *facts_; }

  bool isAIR() const;
  bool isInHTML() const { return playerType() == "PlugIn"; }
  double screenWidth() const { return facts_->screenResolutionX; }
  double screenHeight() const { return facts_->screenResolutionY; }
  std::string playerType() const { return facts_->playerType; }
  std::string operatingSystem() const { return facts_->os; }
  // The manufacturer after "Adobe "; none when it holds no "Adobe ".
  std::optional<std::string> platform() const;
  // The runtime's version, read from its version text ("IOS 17,0,0,157").
  Version flashVersion() const;

  std::string documentTitle() const;
  std::string locationPath() const;
  std::string locationSearch() const;
  std::string referrer() const;
  std::string language() const;
  std::string languageEncoding() const;
  std::string screenColorDepth() const;

  // Found on first use and kept.
  const Protocols& protocol() const;
  std::string domainName() const;
  const std::string& locationSWFPath() const { return url_; }
  // Set by the tracker facade while it builds: the address of the running movie.
  void url(std::string value) { url_ = std::move(value); }

  const std::string& appName() const { return appName_; }
  void appName(std::string value);
  const Version& appVersion() const { return appVersion_; }
  void appVersion(const Version& value);
  // Made on first use from the application name and version.
  UserAgent& userAgent() const;
  void userAgent(std::shared_ptr<UserAgent> value) { userAgent_ = std::move(value); }

 private:
  void findProtocol() const;
  std::optional<std::string> page(std::optional<std::string> (external::HTMLDOM::*read)()) const;

  std::shared_ptr<const RuntimeFacts> facts_;
  std::shared_ptr<external::HTMLDOM> dom_;
  std::string appName_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  Version appVersion_;
  std::string url_;
  mutable const Protocols* protocol_ = nullptr;
  mutable std::shared_ptr<UserAgent> userAgent_;
};

}  // namespace wa::utils
