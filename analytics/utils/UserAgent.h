#pragma once

#include <string>

#include "analytics/utils/Version.h"

namespace wa::utils {

class Environment;

// The user-agent text of the client: product/major.minor (platform; player; system; language)
// Tamarin/vm-version vendor/major.minor.build.
class UserAgent {
 public:
  // Leaves out the system, the language and the virtual-machine piece. Nothing sets it.
  static inline bool minimal = false;

  // environment: the one it describes, which must outlive it.
  explicit UserAgent(const Environment& environment, std::string product = "",
                     std::string_view version = "");

  const std::string& applicationProduct() const { return applicationProduct_; }
  void applicationProduct(std::string value) { applicationProduct_ = std::move(value); }
  // Major and minor of the application version.
  std::string applicationVersion() const { return version_.toString(2); }
  void applicationVersion(std::string_view value);

  std::string applicationProductToken() const;
  std::string applicationComment() const;
  std::string tamarinProductToken() const;
  std::string vendorProductToken() const;
  std::string toString() const;

 private:
  const Environment* localInfo_;
  std::string applicationProduct_;
  Version version_;
};

}  // namespace wa::utils
