#pragma once

#include "fight/actor/corps_51.h"
#include "fight/enemy/AnimationClip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// An animation clip of the enemy, a child "boxx_" + pose of `anims`; placed children `body` (the
// body in the worn costume), `bras1`, `bras2`.
// At its frame 70 the enemy's expression becomes 5 (`emotion`, and its `body.body` shows it at
// once) with effect 208; then it loops its frames 71 to 80.
class Symbol64copy16_173 : public AnimationClip {
 public:
  Symbol64copy16_173() {
    frameScript(70, &Symbol64copy16_173::frame70);
    frameScript(80, &Symbol64copy16_173::frame80);
  }

  rt::Child<corps_51> body{this, "body"};

  void frame70();
  void frame80();
};

inline void Symbol64copy16_173::frame70() {
  hub().emotion = 5;
  body->body->gotoAndStop(5);
  effect(208);
}

inline void Symbol64copy16_173::frame80() {
  gotoAndPlay(71);
}

}  // namespace fight
