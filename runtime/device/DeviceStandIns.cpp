#include "runtime/device/DeviceStandIns.h"

#include <cmath>
#include <string>

#include "runtime/core/Trace.h"
#include "runtime/time/Clock.h"

namespace rt {

std::vector<DeviceRequest> DeviceRecorder::requests(DeviceRequest::Kind kind) const {
  std::vector<DeviceRequest> out;
  for (const auto& r : requests_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

DeviceRequest& DeviceRecorder::record(DeviceRequest::Kind kind) {
  DeviceRequest r;
  r.kind = kind;
  r.tick = clock_.ticks();
  r.atMs = clock_.getTimer();
  // The oldest entry leaves before the new one is appended; callers fill in the returned entry
  // straight away.
  if (requests_.size() == kKeptRequests) requests_.pop_front();
  requests_.push_back(std::move(r));
  return requests_.back();
}

void DeviceRecorder::debug(std::string line) {
  log_.write(LogLevel::debug, std::move(line));
}

void DeviceRecorder::warn(std::string line) {
  log_.write(LogLevel::warning, std::move(line));
}

bool AdvertisingStandIn::isSupported() {
  // isSupported is itself recorded and always counts as carried out, whatever the setting.
  record(DeviceRequest::Kind::isSupported).carriedOut = true;
  debug(std::string("advertising: supported ") + (supported() ? "yes" : "no"));
  return supported();
}

void AdvertisingStandIn::initialise(const std::string& unitId) {
  auto& r = record(DeviceRequest::Kind::initialise);
  r.unitId = unitId;
  // Input is checked before support, so an empty unit is warned about even on an unsupported
  // device.
  if (unitId.empty()) {
    warn("advertising: initialise without a unit identifier ignored");
  } else if (!supported()) {
    debug("advertising: not supported, initialise ignored");
  } else {
    r.carriedOut = true;
    initialised_ = true;
    debug("advertising: initialised with unit " + unitId);
  }
}

void AdvertisingStandIn::loadInterstitial(const std::string& unitId, bool showWhenLoaded) {
  auto& r = record(DeviceRequest::Kind::loadInterstitial);
  r.unitId = unitId;
  r.showWhenLoaded = showWhenLoaded;
  if (unitId.empty()) {
    warn("advertising: interstitial without a unit identifier ignored");
  } else if (!supported()) {
    debug("advertising: not supported, interstitial ignored");
  } else if (!initialised_) {
    warn("advertising: interstitial before initialise ignored");
  } else {
    r.carriedOut = true;
    debug("advertising: interstitial for unit " + unitId +
          (showWhenLoaded ? ", shown when loaded" : ", not shown"));
  }
}

bool VibrationStandIn::isSupported() {
  record(DeviceRequest::Kind::isSupported).carriedOut = true;
  debug(std::string("vibration: supported ") + (supported() ? "yes" : "no"));
  return supported();
}

void VibrationStandIn::vibrate(double durationMs) {
  auto& r = record(DeviceRequest::Kind::vibrate);
  r.durationMs = durationMs;
  // Written as !(d >= 0) so that NaN is refused as well; for example -5 and +inf also end here.
  if (!(durationMs >= 0) || !std::isfinite(durationMs)) {
    warn("vibration: duration " + std::to_string(durationMs) + " ms ignored");
  } else if (!supported()) {
    debug("vibration: not supported, vibrate ignored");
  } else {
    r.carriedOut = true;
    debug("vibration: vibrate " + std::to_string(durationMs) + " ms");
  }
}

std::vector<double> VibrationStandIn::vibrations() const {
  std::vector<double> out;
  for (const auto& r : requests())
    if (r.kind == DeviceRequest::Kind::vibrate && r.carriedOut) out.push_back(r.durationMs);
  return out;
}

}  // namespace rt
