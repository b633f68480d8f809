#pragma once

#include <memory>
#include <string>

#include "analytics/utils/Environment.h"
#include "analytics/utils/Variables.h"
#include "analytics/v4/Configuration.h"

namespace wa::core {

// The browser variables of every hit, read anew from the environment each time.
class BrowserInfo {
 public:
  BrowserInfo(std::shared_ptr<v4::Configuration> config, std::shared_ptr<utils::Environment> info);

  std::string utmcs() const;  // text encoding
  std::string utmsr() const;  // screen, "800x480"
  std::string utmsc() const;  // colour depth, "24-bit"
  std::string utmul() const;  // language, lower-cased
  std::string utmje() const { return "0"; }
  std::string utmfl() const;  // runtime version, "15.0 r0"; "-" when not detected

  // utmcs, utmsr, utmsc, utmul, utmje, utmfl, URI-encoded when written.
  utils::Variables toVariables() const;
  std::string toURLString() const { return toVariables().toString(); }

 private:
  std::shared_ptr<v4::Configuration> config_;
  std::shared_ptr<utils::Environment> info_;
};

}  // namespace wa::core
