/*
 * Flips the vibration flag between 1 and 2, saves it, and sets a switch's icon from it.
 */
#include "shell/menus/VibrationSwitch.h"

#include "runtime/storage/SharedObject.h"
#include "shell/ShellHub.h"
#include "shell/menus/LinkButton.h"

namespace shell {

double toggled(double flag) {
  double next = flag + 1;
  // Example: 1 gives 2, and 2 gives 3, which is past 2, so 1.
  return next > 2 ? 1 : next;
}

void toggleVibration(ShellHub& hub) {
  hub.vibrationOn = toggled(hub.vibrationOn);
  rt::SharedObject& store = hub.store();
  store.data()->set(stored::vibrationOn, hub.vibrationOn);
  store.flush();
}

void restVibrationSwitch(LinkButton& vibration, const ShellHub& hub) {
  vibration.gotoAndStop(1);
  // Flag 1 gives icon 47, and flag 2 gives icon 48.
  vibration.vars().iconn = 46 + hub.vibrationOn;
}

}  // namespace shell
