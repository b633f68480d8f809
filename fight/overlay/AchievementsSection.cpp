// Section 2 of the fight frame: the achievements' tests and banner (running frames only).
#include "fight/FightHub.h"

namespace fight {

void FightHub::achievementsSection() {
  // Issue 23: the achievements' tests and the banner `achivs`.
}

}  // namespace fight
