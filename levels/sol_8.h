#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 8, the closing sequence: messages drifting against the pointer, no enemy and no marker
// (the base's `redCercle` is never placed). The shape of levels/Level.h (set-up countdown 150,
// nothing hidden); its stades are still to come.
class sol_8 : public Level<sol_8, 8> {
 public:
  rt::Child<rt::MovieClip> boxx{this, "boxx"};
  rt::Child<rt::MovieClip> msgOver{this, "msgOver"};
};

}  // namespace levels
