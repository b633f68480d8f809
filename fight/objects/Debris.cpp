// The debris request: checkParts turns it into pieces of the pool p_1..p_10.
#include "fight/FightHub.h"

namespace fight {

void FightHub::checkParts() {
  // Issue 24: takes pieces for the pending request (partsGo and its fields).
}

}  // namespace fight
