#pragma once

#include <memory>
#include <string>

#include "analytics/data/X10.h"
#include "analytics/utils/Variables.h"

namespace wa::core {

// Turns one or two extensible-data encoders into the hit variables utmt and utme.
class EventInfo {
 public:
  // ext10: an extra encoder whose projects take precedence (may be null).
  EventInfo(bool isEventHit, std::shared_ptr<const data::X10> x10,
            std::shared_ptr<const data::X10> ext10 = nullptr);

  std::string utmt() const { return "event"; }
  std::string utme() const;

  // URI-encoded set: utmt ("event", event hits only) and utme.
  utils::Variables toVariables() const;
  std::string toURLString() const { return toVariables().toString(); }

 private:
  bool isEventHit_;
  std::shared_ptr<const data::X10> ext10_;
  std::shared_ptr<const data::X10> x10_;
};

}  // namespace wa::core
