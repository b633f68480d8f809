// Section 5 of the fight frame: the status display (every frame, frozen or not).
#include "fight/FightHub.h"

namespace fight {

void FightHub::statusDisplaySection() {
  // Issue 23: camera icon, status bar, energy bars, item timer, blood layer, speech bubble.
}

}  // namespace fight
