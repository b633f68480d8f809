/*
 * Frame 4 sets the hub's vibration length, then starts the vibration.
 */
#include "fight/effects/Symbol58_122.h"

#include "shell/MainTimeline.h"

namespace fight {

void Symbol58_122::frame4() {
  auto main = shell::hub(*this);
  main->vibrateTimer = 150;
  main->vibrateGo();
}

}  // namespace fight
