#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 5: the fall past scrolling walls and rising balconies, the shotgun, a grab marker during
// the fight. The shape of levels/Level.h (set-up countdown 200, the marker hidden); its stades
// are still to come.
class sol_5 : public Level<sol_5, 5> {
 public:
  rt::Children<rt::MovieClip, 2> balcon{this, "balcon_"};  // balcon_1, balcon_2
  rt::Child<rt::MovieClip> shotgun{this, "shotgun"};
  rt::Children<rt::MovieClip, 2> wall{this, "wall_"};  // wall_1, wall_2
};

}  // namespace levels
