/*
 * Spins the blade by 45 degrees each running fight frame, from a handler that frame 1 adds.
 */
#include "fight/effects/RotBlade_1_341.h"

#include "shell/MainTimeline.h"

namespace fight {

void RotBlade_1_341::frame1() {
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &RotBlade_1_341::prog);
}

void RotBlade_1_341::prog() {
  // The stage test comes before the pause test, so a blade that leaves the stage while paused
  // still drops its handler.
  if (!onStage(&RotBlade_1_341::prog)) return;
  if (shell::hub(*this)->pausedd != 1) return;
  setRotation(rotation() + 45);
}

}  // namespace fight
