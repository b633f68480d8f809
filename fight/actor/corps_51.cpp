/*
 * Frame 1 turns the body to the hub's costume frame and stops.
 */
#include "fight/actor/corps_51.h"

#include "shell/MainTimeline.h"

namespace fight {

corps_51::corps_51() {
  frameScript(1, &corps_51::frame1);
}

void corps_51::frame1() {
  gotoAndStop(shell::hub(*this)->costume);
  stop();
}

}  // namespace fight
