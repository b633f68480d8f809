#include "runtime/app/ServiceSettings.h"

#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/device/Devices.h"
#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"

namespace rt {

void applyServiceSettings(Runtime& runtime, const ServiceSettings& settings) {
  if (settings.randomSeed) runtime.random().seed(*settings.randomSeed);
  if (settings.virtualTime) runtime.clock().useVirtualTime();
  if (auto* ads = runtime.devices().advertisingStandIn())
    ads->setSupported(settings.advertisingSupported);
  if (auto* vibration = runtime.devices().vibrationStandIn())
    vibration->setSupported(settings.vibrationSupported);
  runtime.log().write(
      LogLevel::debug,
      "services: random seed " +
          (settings.randomSeed ? std::to_string(*settings.randomSeed) : std::string("device")) +
          ", advertising " + (settings.advertisingSupported ? "on" : "off") + ", vibration " +
          (settings.vibrationSupported ? "on" : "off") + ", " +
          (settings.virtualTime ? "virtual" : "real") + " time");
}

}  // namespace rt
