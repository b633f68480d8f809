/*
 * Finds the root hub through shell::hub and passes effect numbers to shell::playEffect on it.
 */
#include "fight/enemy/AnimationClip.h"

#include "shell/sound/SoundRule.h"

namespace fight {

shell::MainTimeline& AnimationClip::hub() const {
  return *shell::hub(*this);
}

void AnimationClip::effect(double n) const {
  shell::playEffect(hub(), n);
}

}  // namespace fight
