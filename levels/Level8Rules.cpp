/*
 * Places the closing sequence's message panel, drifting it against the pointer by `force`.
 */
#include "levels/Level8Rules.h"

namespace levels {

MessagePlace messageDrift(double mouseX, double mouseY, double force) {
  return {400 - force / 2 - mouseX * force / 800 + 50, 240 - force / 2 - mouseY * force / 480 + 80};
}

}  // namespace levels
