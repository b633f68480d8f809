/*
 * Rests on frame 1, sounds effect 120 through the hub on frame 3, and rests on frame 78.
 */
#include "fight/effects/Symbol129_390.h"

#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace fight {

Symbol129_390::Symbol129_390() {
  // Frames 2 to 78 play only when a user plays the clip.
  frameScript(1, &rt::MovieClip::stop);
  frameScript(3, &Symbol129_390::frame3);
  frameScript(78, &rt::MovieClip::stop);
}

void Symbol129_390::frame3() {
  shell::playEffect(*shell::hub(*this), 120);
}

}  // namespace fight
