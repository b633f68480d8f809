#pragma once

#include <string>

namespace rt {

// The advertising extension: interstitial advertisements that the service shows by itself.
// Nothing is awaited and nothing is reported back.
class Advertising {
 public:
  virtual ~Advertising() = default;
  virtual bool isSupported() = 0;
  virtual void initialise(const std::string& unitId) = 0;
  // Starts loading an interstitial; with showWhenLoaded the service shows it when it is ready.
  virtual void loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;
};

}  // namespace rt
