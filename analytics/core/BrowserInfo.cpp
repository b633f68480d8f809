/*
 * Formats the environment's browser and screen facts as the utm browser parameters and collects
 * them into one URI-encoded variable set.
 */
#include "analytics/core/BrowserInfo.h"

#include <utility>

#include "runtime/es/Text.h"

namespace wa::core {

BrowserInfo::BrowserInfo(std::shared_ptr<v4::Configuration> config,
                         std::shared_ptr<utils::Environment> info)
    : config_(std::move(config)), info_(std::move(info)) {}

std::string BrowserInfo::utmcs() const {
  return info_->languageEncoding();
}

std::string BrowserInfo::utmsr() const {
  // Width and height joined by "x": 1280 and 800 give "1280x800".
  return rt::es::numberToString(info_->screenWidth()) + "x" +
         rt::es::numberToString(info_->screenHeight());
}

std::string BrowserInfo::utmsc() const {
  return info_->screenColorDepth() + "-bit";
}

std::string BrowserInfo::utmul() const {
  // "en-US" becomes "en-us".
  return rt::es::toLowerCase(info_->language());
}

std::string BrowserInfo::utmfl() const {
  // With flash detection off the value is "-". Otherwise it is major.minor, then " r" and the
  // build, e.g. "10.1 r53".
  if (!config_->detectFlash) return "-";
  utils::Version version = info_->flashVersion();
  return std::to_string(version.major()) + "." + std::to_string(version.minor()) + " r" +
         std::to_string(version.build());
}

utils::Variables BrowserInfo::toVariables() const {
  utils::Variables variables;
  variables.URIencode = true;
  variables.set("utmcs", rt::Value(utmcs()));
  variables.set("utmsr", rt::Value(utmsr()));
  variables.set("utmsc", rt::Value(utmsc()));
  variables.set("utmul", rt::Value(utmul()));
  variables.set("utmje", rt::Value(utmje()));
  variables.set("utmfl", rt::Value(utmfl()));
  return variables;
}

}  // namespace wa::core
