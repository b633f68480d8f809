#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 6: the sixteen watchers and the floor that cracks, markers in the finisher. The shape of
// levels/Level.h (set-up countdown 400, the marker hidden); its stades are still to come.
class sol_6 : public Level<sol_6, 6> {
 public:
  rt::Child<rt::MovieClip> cracks{this, "cracks"};
  rt::Children<rt::MovieClip, 16> smith{this, "smith_"};  // smith_1..smith_16
};

}  // namespace levels
