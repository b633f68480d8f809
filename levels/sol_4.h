#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 4: the jet and its homing rocket; the ending runs by time alone on the level's second
// picture (frame 2). The shape of levels/Level.h (set-up countdown 200, the marker hidden and
// never used); its stades are still to come.
class sol_4 : public Level<sol_4, 4> {
 public:
  rt::Child<rt::MovieClip> jet{this, "jet"};
  rt::Child<rt::MovieClip> rocket{this, "rocket"};
};

}  // namespace levels
