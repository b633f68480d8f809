/*
 * Pure frame steps for level 1. beatenWait walks a two-stage countdown, and rideStep, crashStep
 * and springBack move the scenery strip. Each changes only the numbers passed to it, and the
 * caller carries the results over to the hub and its props.
 */
#include "levels/Level1Rules.h"

#include "runtime/core/Number.h"

namespace levels::level1 {

// With timer 20 and timer2 30, a landed enemy gives settling for 20 frames, lastLook for 30, then
// marker.
BeatenWait beatenWait(double act, double falling, double& timer, double& timer2) {
  if (act != 2) {
    timer = 20;
    return BeatenWait::fighting;
  }
  if (falling == 2) {
    timer = 20;
    return BeatenWait::inAir;
  }
  if (timer > 0) {
    timer -= 1;
    return BeatenWait::settling;
  }
  if (timer2 > 0) {
    timer2 -= 1;
    return BeatenWait::lastLook;
  }
  return BeatenWait::marker;
}

RideFrame rideStep(Ride& ride) {
  RideFrame frame;
  // Tested before this frame's acceleration. At 0.8 a frame, one or two frames have a speed that
  // rounds to 45.
  frame.rumble = rt::round(ride.speed) == kRumbleSpeed;
  if (ride.speed < kFullSpeed) ride.speed += kAcceleration;
  ride.stripX += ride.speed;
  // Tested after the raise, so the frame that reaches 200 neither wraps nor misses fullSpeed.
  if (ride.speed < kFullSpeed) {
    if (ride.stripX >= kStripWrapFrom) ride.stripX -= kStripRepeat;
  } else {
    frame.fullSpeed = true;
  }
  return frame;
}

bool crashStep(Ride& ride) {
  ride.stripX += ride.speed;
  if (!(ride.stripX > kCrashX)) return false;
  ride.stripX = kCrashX;
  return true;
}

// From -340: -340 + (-962 + 340) x 0.2 = -464.4, and later calls close in on -962.
double springBack(double stripX) {
  return stripX + (kRestX - stripX) * 0.2;
}

}  // namespace levels::level1
