#pragma once

#include "kit/Clip.h"
#include "shell/MainTimeline.h"

namespace fight {

// The base of the enemy's animation clips, the children "boxx_" + pose of the animation holder
// `anims` (fight/enemy/Enemy_Mc.h). Each class plays its own timeline; its frame scripts play
// sounds, write a few of the hub's members, loop or stop it. Off the stage the hub is out of
// reach and the script ends there (rt::ScriptAbort).
class AnimationClip : public kit::Clip {
 protected:
  AnimationClip() = default;

  // The hub, this clip's root.
  shell::MainTimeline& hub() const;
  // Plays effect n.
  void effect(double n) const;
};

}  // namespace fight
