#pragma once

#include "fight/enemy/AnimationClip.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `bras1`,
// `bras2`. A long scene: at its frame 194 a shake of 40 and effect 86, at 242 effect 88, at 263 the
// expression 5; then it loops its frames 278 to 290 (a level waits for frame 268).
class Symbol64copy30_188 : public AnimationClip {
 public:
  Symbol64copy30_188() {
    frameScript(194, &Symbol64copy30_188::frame194);
    frameScript(242, &Symbol64copy30_188::frame242);
    frameScript(263, &Symbol64copy30_188::frame263);
    frameScript(290, &Symbol64copy30_188::frame290);
  }

  void frame194();
  void frame242();
  void frame263();
  void frame290();
};

inline void Symbol64copy30_188::frame194() {
  hub().shake = 40;
  effect(86);
}

inline void Symbol64copy30_188::frame242() {
  effect(88);
}

inline void Symbol64copy30_188::frame263() {
  hub().emotion = 5;
}

inline void Symbol64copy30_188::frame290() {
  gotoAndPlay(278);
}

}  // namespace fight
