// Section 7 of the fight frame: the finger (running frames only).
#include "fight/FightHub.h"

namespace fight {

void FightHub::fingerSection() {
  // To come (issue 21): drawing visibility before, then bash, grab and shake-off, items,
  // weapons, hits and bounds after the following below.

  // Following the touch: while touched, and during the introduction whether touched or not,
  // the finger goes to the pointer; the speeds are the pointer's move in stage units.
  if (act == 0 || pressed == 2) {
    Container_140& world = *cnt;
    Finger_Mc& finger = *world.finger;
    double mx = mouseX();
    double my = mouseY();
    finger.setX(mx - world.x());
    finger.setY(my - world.y());
    fingerSpeedX = mx - lastPosiX;
    fingerSpeedY = my - lastPosiY;
    lastPosiX = mx;
    lastPosiY = my;
  }
}

}  // namespace fight
