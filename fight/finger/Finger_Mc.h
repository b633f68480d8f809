#pragma once

#include "fight/finger/FingerWeapons_Mc.h"
#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The player's finger, the world container's `finger`, moved by the finger section
// (fight/finger/FingerSection.cpp) in world units. Its children: the drawing `dessin` (hidden on
// a mobile device and on level 8), the hit shape `hitt` that bullets are tested against (its
// shape, not its box), and the item clip `weapons` (fight/finger/FingerWeapons_Mc.h).
class Finger_Mc : public kit::Clip {
 public:
  rt::Child<rt::MovieClip> dessin{this, "dessin"};
  rt::Child<rt::MovieClip> hitt{this, "hitt"};
  rt::Child<FingerWeapons_Mc> weapons{this, "weapons"};
};

}  // namespace fight
