#pragma once

namespace rt {

// The vibration extension. Nothing is awaited and nothing is reported back.
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual bool isSupported() = 0;
  // The device vibrates for about that long.
  virtual void vibrate(double durationMs) = 0;
};

}  // namespace rt
