/*
 * At frame 102 the animation sends the explosion two levels up back to idle.
 */
#include "fight/effects/ExplosionMc_2_215.h"

namespace fight {

void ExplosionMc_2_215::frame102() {
  parentAs<rt::MovieClip>()->parentAs<rt::MovieClip>()->gotoAndStop(1);
  stop();
}

}  // namespace fight
