#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. Plays effect 134 at its frame 21 and 136 at 38, and rests on its frame 70 (a level waits
// for that frame).
class Symbol64copy3_149 : public AnimationClip {
 public:
  Symbol64copy3_149() {
    frameScript(21, &Symbol64copy3_149::frame21);
    frameScript(38, &Symbol64copy3_149::frame38);
    frameScript(70, &Symbol64copy3_149::frame70);
  }

  void frame21();
  void frame38();
  void frame70();
};

inline void Symbol64copy3_149::frame21() {
  effect(134);
}

inline void Symbol64copy3_149::frame38() {
  effect(136);
}

inline void Symbol64copy3_149::frame70() {
  stop();
}

}  // namespace fight
