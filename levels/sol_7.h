#pragma once

#include "levels/Level.h"
#include "runtime/timeline/Child.h"

namespace levels {

// Level 7: the blocks, the gun, the beams and the flames; a marker and the green arrow in the
// finisher; it ends by chaining into the closing sequence (level 8) inside the fight place. The
// shape of levels/Level.h (set-up countdown 200, the marker and `greenArrow` hidden); its stades
// are still to come.
class sol_7 : public Level<sol_7, 7> {
 public:
  rt::Child<rt::MovieClip> bloc_2{this, "bloc_2"};
  rt::Child<rt::MovieClip> bloc_3{this, "bloc_3"};
  rt::Child<rt::MovieClip> bloc_4{this, "bloc_4"};
  rt::Children<rt::MovieClip, 10> f{this, "f_"};  // the flames f_1..f_10
  rt::Child<rt::MovieClip> fire{this, "fire"};
  rt::Child<rt::MovieClip> greenArrow{this, "greenArrow"};
  rt::Child<rt::MovieClip> gun{this, "gun"};
  rt::Children<rt::MovieClip, 4> poutre{this, "poutre_"};  // the beams poutre_1..poutre_4
};

}  // namespace levels
