#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`, `cake`. Plays effect 204 at its frame 19 and rests on its frame 145.
class Symbol64copy14_160 : public AnimationClip {
 public:
  Symbol64copy14_160() {
    frameScript(19, &Symbol64copy14_160::frame19);
    frameScript(145, &Symbol64copy14_160::frame145);
  }

  void frame19();
  void frame145();
};

inline void Symbol64copy14_160::frame19() {
  effect(204);
}

inline void Symbol64copy14_160::frame145() {
  stop();
}

}  // namespace fight
