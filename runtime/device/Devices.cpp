#include "runtime/device/Devices.h"

#include "runtime/core/Runtime.h"

namespace rt {

Devices::Devices(const Clock& clock, Log& log)
    : advertising_(std::make_unique<AdvertisingStandIn>(clock, log)),
      vibration_(std::make_unique<VibrationStandIn>(clock, log)) {}

void Devices::setAdvertising(std::unique_ptr<Advertising> advertising) {
  // A null replacement is ignored, so advertising() always has an object to dereference.
  if (advertising) advertising_ = std::move(advertising);
}

void Devices::setVibration(std::unique_ptr<Vibration> vibration) {
  if (vibration) vibration_ = std::move(vibration);
}

AdvertisingStandIn* Devices::advertisingStandIn() {
  return dynamic_cast<AdvertisingStandIn*>(advertising_.get());
}

VibrationStandIn* Devices::vibrationStandIn() {
  return dynamic_cast<VibrationStandIn*>(vibration_.get());
}

Advertising& advertising() {
  return Runtime::current().devices().advertising();
}

Vibration& vibration() {
  return Runtime::current().devices().vibration();
}

}  // namespace rt
