#pragma once

#include "kit/Clip.h"

namespace fight {

// The character's head in the worn costume: frame n is costume n (1..10). Like the body
// (corps_51), each instance takes the hub's `costume` on its frame 1 and rests there.
class tete_56 : public kit::Clip {
 public:
  tete_56();

  // Goes to the frame of the hub's costume and stops (off the stage: the script ends).
  void frame1();
};

}  // namespace fight
