#pragma once

#include <string>

#include "runtime/net/URLRequest.h"

namespace wa::core {

// One hit request and its timing, in milliseconds of the runtime's clock.
class RequestObject {
 public:
  // Starts now.
  explicit RequestObject(rt::URLRequest request);

  double start;
  double end = 0;
  rt::URLRequest request;

  bool hasCompleted() const { return end > 0; }
  void complete();
  double duration() const { return hasCompleted() ? end - start : 0; }
  // "{ duration: 12ms, url: http://... }"
  std::string toString() const;
};

}  // namespace wa::core
