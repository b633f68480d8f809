#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The enemy actor, the world container's `enemy`: moved, mirrored (scaleX +-1) and shown by the
// enemy section (issue 22). Its animation holder `anims` shows one pose per frame, each frame
// holding the pose's animation clip "boxx_" + the frame number (`boxx_8` on frame 8, the
// knocked-down pose that bounceKnocked replays).
class Enemy_Mc : public kit::Clip {
 public:
  rt::Child<rt::MovieClip> anims{this, "anims"};

  // The head `tete` of the pose shown; null without a pose or a head in it.
  rt::DisplayObject* head() const;
};

}  // namespace fight
