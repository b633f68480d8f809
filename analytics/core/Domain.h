#pragma once

#include <memory>
#include <string>

#include "analytics/core/DomainNameMode.h"
#include "analytics/debug/DebugConfiguration.h"

namespace wa::core {

// The cookie domain and how it is chosen.
class Domain {
 public:
  // mode null means auto. A custom name is checked for its leading period.
  explicit Domain(const DomainNameMode* mode = nullptr, std::string name = "",
                  std::shared_ptr<debug::DebugConfiguration> debug = nullptr);

  const DomainNameMode& mode() const { return *mode_; }
  // Mode none also empties the name.
  void mode(const DomainNameMode& value);

  const std::string& name() const { return name_; }
  // Warns (at geek) when the name does not start with "."; stores it in every case.
  void name(std::string value);

 private:
  const DomainNameMode* mode_;
  std::shared_ptr<debug::DebugConfiguration> debug_;
  std::string name_;
};

}  // namespace wa::core
