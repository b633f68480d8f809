// Section 8 of the fight frame: the enemy (running frames only).
#include "fight/FightHub.h"

namespace fight {

void FightHub::enemySection() {
  // Issue 22: ground, running, jumps, grab and block, attack and shots, grenades, limits, motion,
  // facing, aim, damage, defeat, pose.
}

}  // namespace fight
