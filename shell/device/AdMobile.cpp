#include "runtime/device/Devices.h"
#include "shell/GameSettings.h"
#include "shell/ShellHub.h"

namespace shell {

// Asks for an interstitial that the service shows by itself when loaded; nothing is awaited.
// A trailer asked for (fromTheater 2) counts as asked: fromTheater goes back to 1.
// Both request kinds (1 after a level, 2 for a trailer) make the same request.
void ShellHub::adMobileGO() {
  fromTheater = 1;
  if (mobileAdType == 1 || mobileAdType == 2)
    rt::advertising().loadInterstitial(gameSettings().advertisingUnit, true);
}

}  // namespace shell
