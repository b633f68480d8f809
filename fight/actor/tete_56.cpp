/*
 * Frame 1 turns the head to the hub's costume frame and stops.
 */
#include "fight/actor/tete_56.h"

#include "shell/MainTimeline.h"

namespace fight {

tete_56::tete_56() {
  frameScript(1, &tete_56::frame1);
}

void tete_56::frame1() {
  gotoAndStop(shell::hub(*this)->costume);
  stop();
}

}  // namespace fight
