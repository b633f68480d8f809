/*
 * Turns each data script into a frame script that runs its acts, in order, on the clip itself.
 */
#include "fight/effects/LineClip.h"

namespace fight {

LineClip::LineClip(const LineScripts& scripts) {
  for (const LineScript& script : scripts) {
    // LineScript frames are 1-based, so the index is shifted down by one; the acts are copied into
    // the lambda.
    addFrameScript(script.frame - 1, [this, acts = script.acts] {
      for (LineAct act : acts) {
        switch (act) {
          case LineAct::hide:
            setVisible(false);
            break;
          case LineAct::show:
            setVisible(true);
            break;
          case LineAct::stop:
            stop();
            break;
        }
      }
    });
  }
}

}  // namespace fight
