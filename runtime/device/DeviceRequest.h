#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace rt {

// One call made to a device extension stand-in, as recorded for tests.
struct DeviceRequest {
  enum class Kind { isSupported, initialise, loadInterstitial, vibrate };

  Kind kind = Kind::isSupported;
  std::string unitId;                                            // advertising calls
  bool showWhenLoaded = false;                                   // loadInterstitial
  double durationMs = std::numeric_limits<double>::quiet_NaN();  // vibrate
  bool carriedOut = false;  // false when unsupported or refused as bad input
  std::uint64_t tick = 0;   // runtime tick of the call
  double atMs = 0;          // getTimer() at the call
};

}  // namespace rt
