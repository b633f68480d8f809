/*
 * Holds the cookie domain mode and name. Only custom mode passes the constructor's name through
 * the checking setter, and setting mode none empties the name.
 */
#include "analytics/core/Domain.h"

#include <utility>

namespace wa::core {

Domain::Domain(const DomainNameMode* mode, std::string name,
               std::shared_ptr<debug::DebugConfiguration> debug)
    : mode_(mode ? mode : &DomainNameMode::auto_), debug_(std::move(debug)) {
  if (mode_ == &DomainNameMode::custom) {
    this->name(std::move(name));
  } else {
    name_ = std::move(name);
  }
}

void Domain::mode(const DomainNameMode& value) {
  mode_ = &value;
  if (mode_ == &DomainNameMode::none) name_.clear();
}

void Domain::name(std::string value) {
  // substr(0, 1) gives "" for an empty name, so an empty name warns too.
  if (value.substr(0, 1) != "." && debug_) {
    debug_->warning("missing leading period \".\", cookie will only be accessible on " + value,
                    &debug::VisualDebugMode::geek);
  }
  name_ = std::move(value);
}

}  // namespace wa::core
