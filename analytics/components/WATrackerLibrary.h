#pragma once

#include "analytics/API.h"
#include "runtime/timeline/MovieClip.h"

namespace wa::components {

// The library's component clip; it carries the library version and no behaviour.
class WATrackerLibrary : public rt::MovieClip {
 public:
  static const utils::Version& version() { return API::version(); }
};

}  // namespace wa::components
