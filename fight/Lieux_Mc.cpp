/*
 * Registers a stop on the clip's last frame, so the banner plays only once.
 */
#include "fight/Lieux_Mc.h"

namespace fight {

Lieux_Mc::Lieux_Mc() {
  frameScript(totalFrames(), &Lieux_Mc::frameLast);
}

}  // namespace fight
