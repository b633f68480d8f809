// Section 9 of the fight frame: the world's objects (running frames only).
#include "fight/FightHub.h"

namespace fight {

void FightHub::objectSection() {
  // Issue 24: checkParts three times, the loop over the pools (debris, grenades, trail, bullets,
  // turret bullets, shells), the stars.
}

}  // namespace fight
