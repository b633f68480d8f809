/*
 * Sets the hub's customAnim on frame 23 and then rests on frame 100.
 */
#include "fight/effects/levelart/crovet_level4_jet1_343.h"

#include "shell/MainTimeline.h"

namespace fight {

crovet_level4_jet1_343::crovet_level4_jet1_343() {
  frameScript(1, &rt::MovieClip::stop);
  frameScript(23, &crovet_level4_jet1_343::frame23);
  // Resting off frame 1 keeps the level from starting it again.
  frameScript(100, &rt::MovieClip::stop);
}

void crovet_level4_jet1_343::frame23() {
  shell::hub(*this)->customAnim = 43;
}

}  // namespace fight
