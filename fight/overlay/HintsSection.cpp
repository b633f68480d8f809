// Section 3 of the fight frame: the tutorial hints (every frame; each step has its own conditions).
#include "fight/FightHub.h"

namespace fight {

void FightHub::hintsSection() {
  // Issue 23: hint visibility, the timers, opening and closing a hint (`tuto`).
}

}  // namespace fight
