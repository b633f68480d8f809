/*
 * Measures the frame rate while the clip is on the stage. frame1 resets the counters and registers
 * performFrameTest. On each frame it counts, turns the count into a rate once at least 1000 ms
 * have passed, and after its countdown applies qualityFor to the stage while st_qual is 0.
 * autoQuality reports the same choice.
 */
#include "shell/device/FpsRate_Mc_299.h"

#include "runtime/core/Number.h"
#include "runtime/display/Stage.h"
#include "runtime/time/Clock.h"
#include "shell/MainTimeline.h"

namespace shell {

FpsRate_Mc_299::FpsRate_Mc_299() {
  frameScript(1, &FpsRate_Mc_299::frame1);
}

void FpsRate_Mc_299::frame1() {
  setVisible(false);
  frames = 0;
  prevTimer = 0;
  curTimer = 0;
  framerate = 0;
  timerTakingEffect = 150;
  takingEffect_ = false;
  addEventListener(rt::Event::ENTER_FRAME, this, &FpsRate_Mc_299::performFrameTest);
}

void FpsRate_Mc_299::performFrameTest(rt::Event&) {
  if (!onStage(&FpsRate_Mc_299::performFrameTest)) {
    takingEffect_ = false;
    return;
  }
  ++frames;
  curTimer = rt::getTimer();
  if (curTimer - prevTimer >= 1000) {
    // Example: 45 frames over 1050 ms give round(42.86) = 43, which qualityFor reads as high.
    framerate = rt::round(frames * 1000 / (curTimer - prevTimer));
    prevTimer = curTimer;
    frames = 0;
  }
  if (timerTakingEffect > 0) {
    timerTakingEffect -= 1;
    return;
  }
  takingEffect_ = true;
  if (hub(*this)->st_qual == 0) kit::stageOf(*this).setQuality(qualityFor(framerate));
}

std::string FpsRate_Mc_299::qualityFor(double rate) {
  if (rate >= 43) return "high";
  if (rate >= 38) return "medium";
  return "low";
}

std::optional<std::string> FpsRate_Mc_299::autoQuality() const {
  if (!takingEffect_) return std::nullopt;
  return qualityFor(framerate);
}

}  // namespace shell
