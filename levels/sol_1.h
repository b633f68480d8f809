#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 1: the basket and the cake, the ride past the scenery, a swipe marker in the
// introduction and a touch marker in the finisher. The shape of levels/Level.h (set-up
// countdown 200; `panier`, `cake` and the marker hidden at set-up; the marker hidden in every
// frozen frame); its stades are still to come.
class sol_1 : public Level<sol_1, 1> {
 public:
  rt::Child<rt::MovieClip> cake{this, "cake"};
  rt::Child<rt::MovieClip> decor{this, "decor"};
  rt::Child<rt::MovieClip> nape{this, "nape"};
  rt::Child<rt::MovieClip> panier{this, "panier"};
};

}  // namespace levels
