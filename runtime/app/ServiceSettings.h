#pragma once

#include <cstdint>
#include <optional>

namespace rt {

class Runtime;

// Settings of the clock, chance and device services, read by the front end from its command
// line and environment.
struct ServiceSettings {
  // Seeds the random source for a reproducible run; unset: seeded from the device.
  std::optional<std::uint64_t> randomSeed;
  // Whether the advertising and vibration stand-ins answer "supported".
  bool advertisingSupported = true;
  bool vibrationSupported = true;
  // Virtual time at the nominal 60 frames per second instead of the machine's clock.
  bool virtualTime = false;
};

// Applies the settings to the runtime's services (before the game starts).
void applyServiceSettings(Runtime& runtime, const ServiceSettings& settings);

}  // namespace rt
