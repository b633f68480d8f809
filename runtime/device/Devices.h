#pragma once

#include <memory>

#include "runtime/device/Advertising.h"
#include "runtime/device/DeviceStandIns.h"
#include "runtime/device/Vibration.h"

namespace rt {

// The device extensions of one runtime: the stand-ins unless a front end plugs in others.
class Devices {
 public:
  Devices(const Clock& clock, Log& log);

  Advertising& advertising() { return *advertising_; }
  Vibration& vibration() { return *vibration_; }
  void setAdvertising(std::unique_ptr<Advertising> advertising);
  void setVibration(std::unique_ptr<Vibration> vibration);

  // The stand-ins in use, or null when replaced.
  AdvertisingStandIn* advertisingStandIn();
  VibrationStandIn* vibrationStandIn();

 private:
  std::unique_ptr<Advertising> advertising_;
  std::unique_ptr<Vibration> vibration_;
};

// The current runtime's extensions.
Advertising& advertising();
Vibration& vibration();

}  // namespace rt
