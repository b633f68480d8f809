#pragma once

#include "runtime/timeline/Child.h"
#include "shell/ShellHub.h"

namespace fight {

// The fight's slice of the hub (shell/MainTimeline.h composes the slices): the fight place on
// "Scene 2" frame 1 (timeline frame 51), its set-up, per-frame handler and variables. It sees
// the shell's members; code reaching a later slice goes through `mainTimeline()`.
class FightHub : public shell::ShellHub {
 public:
  // Placed instances of the fight place, bound by instance name.
  rt::Child<rt::MovieClip> cnt{this, "cnt"};  // the world container
  rt::Child<rt::MovieClip> sky{this, "sky"};
  rt::Child<rt::MovieClip> interr{this, "interr"};  // the overlay with the pause panel

 protected:
  FightHub() = default;
};

}  // namespace fight
