#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The character's body in the worn costume: frame n is costume n (1..10). Placed in the enemy's
// animation clips and in the home page's preview; each instance takes the hub's `costume` on its
// frame 1 and rests there, so a costume chosen later shows on the next instance its parent
// places. Its child `body` is the body part that shows the enemy's expression.
class corps_51 : public kit::Clip {
 public:
  corps_51();

  rt::Child<rt::MovieClip> body{this, "body"};

  // Goes to the frame of the hub's costume and stops (off the stage: the script ends).
  void frame1();
};

}  // namespace fight
