/*
 * Sets the eight copies' start frames and opacities once, when the clip's first frame runs.
 */
#include "fight/overlay/ArrowDirectionAction_269.h"

namespace fight {

void ArrowDirectionAction_269::frame1() {
  for (int k = 1; k <= 8; ++k) {
    rt::MovieClip& copy = *mc[k - 1];
    copy.gotoAndPlay(5 * k);
    copy.setAlpha(1 - 0.12 * (k - 1));
  }
}

}  // namespace fight
