#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "runtime/device/Advertising.h"
#include "runtime/device/DeviceRequest.h"
#include "runtime/device/Vibration.h"

namespace rt {

class Clock;
class Log;

// Stand-ins for the extensions where the device has none (desktop, headless, tests). They never
// throw, are supported or not by a setting, and log and record every call. A long run makes
// calls without end (a vibration a hit): only the latest kKeptRequests are kept.
class DeviceRecorder {
 public:
  static constexpr std::size_t kKeptRequests = 1000;

  DeviceRecorder(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

  void setSupported(bool supported) { supported_ = supported; }
  bool supported() const { return supported_; }
  // The latest calls, oldest first.
  const std::deque<DeviceRequest>& requests() const { return requests_; }
  std::vector<DeviceRequest> requests(DeviceRequest::Kind kind) const;
  void clear() { requests_.clear(); }

 protected:
  DeviceRequest& record(DeviceRequest::Kind kind);
  void debug(std::string line);
  void warn(std::string line);

 private:
  const Clock& clock_;
  Log& log_;
  bool supported_ = true;
  std::deque<DeviceRequest> requests_;
};

class AdvertisingStandIn : public Advertising, public DeviceRecorder {
 public:
  using DeviceRecorder::DeviceRecorder;

  bool isSupported() override;
  void initialise(const std::string& unitId) override;
  void loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

class VibrationStandIn : public Vibration, public DeviceRecorder {
 public:
  using DeviceRecorder::DeviceRecorder;

  bool isSupported() override;
  void vibrate(double durationMs) override;
  // Durations of the vibrations carried out, in order.
  std::vector<double> vibrations() const;
};

}  // namespace rt
