#include "runtime/device/Devices.h"
#include "shell/ShellHub.h"

namespace shell {

// Vibrates for vibrateTimer ms when the device can and the player wants it; records whether the
// device can (the options box shows its vibration switch only then).
void ShellHub::vibrateGo() {
  rt::Vibration& vibration = rt::vibration();
  if (vibration.isSupported()) {
    vibrationSupported = 2;
    if (vibrationOn == 2) {
      vibe = &vibration;
      vibe->vibrate(vibrateTimer);
    }
  } else {
    vibrationSupported = 1;
  }
}

}  // namespace shell
