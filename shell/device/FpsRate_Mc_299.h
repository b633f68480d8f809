#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/Clip.h"
#include "runtime/events/Event.h"

namespace shell {

// The frame-rate probe behind the graphics setting Auto: it measures frames per second over
// windows of at least one second and, after waiting 150 frames, sets the stage quality from the
// last rate while the hub's st_qual is 0.
class FpsRate_Mc_299 : public kit::Clip {
 public:
  FpsRate_Mc_299();

  std::int32_t frames = 0;
  double prevTimer = 0;
  double curTimer = 0;
  double framerate = 0;
  double timerTakingEffect = 150;

  void frame1();
  void performFrameTest(rt::Event& event);

  // The quality of a measured rate: 43 and above "high", 38 and above "medium", else "low".
  static std::string qualityFor(double rate);
  // The quality the probe sets, once its waiting is over (the place handlers defer to it).
  std::optional<std::string> autoQuality() const;

 private:
  bool takingEffect_ = false;
};

}  // namespace shell
