#pragma once

#include <memory>
#include <string>

#include "runtime/es/Value.h"
#include "runtime/events/Event.h"

namespace rt {

// A status report of a shared object (the outcome of a pending flush). `info` holds "code" and
// "level" as in the original.
class NetStatusEvent : public Event {
 public:
  static inline const std::string NET_STATUS = "netStatus";

  NetStatusEvent(std::string type, std::shared_ptr<Object> info)
      : Event(std::move(type)), info(std::move(info)) {}

  std::shared_ptr<Object> info;
};

}  // namespace rt
