/*
 * Scripts the achievement banner's first two frames: frame 1 hides and stops it, and frame 2 shows
 * it.
 */
#include "fight/overlay/Symbol25_295.h"

namespace fight {

Symbol25_295::Symbol25_295() {
  frameScript(1, &Symbol25_295::frame1);
  frameScript(2, &Symbol25_295::frame2);
}

void Symbol25_295::frame1() {
  setVisible(false);
  stop();
}

void Symbol25_295::frame2() {
  setVisible(true);
}

}  // namespace fight
