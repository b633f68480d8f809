#pragma once

#include "analytics/utils/Version.h"

namespace wa {

// The client library's own version, 1.0.1.319.
class API {
 public:
  static const utils::Version& version();
};

}  // namespace wa
