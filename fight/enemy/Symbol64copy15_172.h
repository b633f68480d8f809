#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Plays effect 206 at its frame 73, then loops its frames 86 to 121.
class Symbol64copy15_172 : public AnimationClip {
 public:
  Symbol64copy15_172() {
    frameScript(73, &Symbol64copy15_172::frame73);
    frameScript(121, &Symbol64copy15_172::frame121);
  }

  void frame73();
  void frame121();
};

inline void Symbol64copy15_172::frame73() {
  effect(206);
}

inline void Symbol64copy15_172::frame121() {
  gotoAndPlay(86);
}

}  // namespace fight
