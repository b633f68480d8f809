/*
 * Builds the user-agent text from its own product and version and from the environment it points
 * to, which it reads afresh on each call. toString joins the non-empty tokens with spaces.
 */
#include "analytics/utils/UserAgent.h"

#include <vector>

#include "analytics/core/Utils.h"
#include "analytics/utils/Environment.h"

namespace wa::utils {

UserAgent::UserAgent(const Environment& environment, std::string product, std::string_view version)
    : localInfo_(&environment),
      applicationProduct_(std::move(product)),
      version_(Version::fromString(version, ".")) {}

void UserAgent::applicationVersion(std::string_view value) {
  version_ = Version::fromString(value, ".");
}

std::string UserAgent::applicationProductToken() const {
  std::string token = applicationProduct_;
  std::string version = applicationVersion();
  if (!version.empty()) token += "/" + version;
  return token;
}

std::string UserAgent::applicationComment() const {
  // The platform entry stays even when it is empty; with default facts and no page, the comment is
  // "(iOS; Desktop; iOS 17.0; en)".
  std::vector<std::string> entries{localInfo_->platform().value_or(""), localInfo_->playerType()};
  if (!minimal) {
    entries.push_back(localInfo_->operatingSystem());
    entries.push_back(localInfo_->language());
  }
  if (localInfo_->facts().isDebugger) entries.push_back("DEBUG");
  std::string out = "(";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += "; ";
    out += entries[i];
  }
  return out + ")";
}

std::string UserAgent::tamarinProductToken() const {
  if (minimal) return std::string();
  const std::string& vm = localInfo_->facts().vmVersion;
  if (vm.empty()) return std::string();
  return "Tamarin/" + core::Utils::trim(vm, true);
}

std::string UserAgent::vendorProductToken() const {
  return std::string(localInfo_->isAIR() ? "AIR" : "FlashPlayer") + "/" + version_.toString(3);
}

std::string UserAgent::toString() const {
  std::string out = applicationProductToken();
  for (const std::string& piece :
       {applicationComment(), tamarinProductToken(), vendorProductToken()}) {
    // An empty piece, such as the virtual-machine token in minimal mode, adds no space.
    if (!piece.empty()) out += " " + piece;
  }
  return out;
}

}  // namespace wa::utils
