#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 2: the chandelier and the climb through the floors, markers in the finisher. The shape
// of levels/Level.h (set-up countdown 250, the marker hidden); its stades are still to come.
class sol_2 : public Level<sol_2, 2> {
 public:
  rt::Child<rt::MovieClip> floors{this, "floors"};
  rt::Child<rt::MovieClip> lustre{this, "lustre"};
};

}  // namespace levels
