#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The player's finger, the world container's `finger`: it follows the touch (issue 21's finger
// section). Its children: the drawing `dessin` (hidden on a mobile device and on level 8), the
// hit shape `hitt` that bullets are tested against (its shape, not its box), and the item clip
// `weapons` (frame = the item in use).
class Finger_Mc : public kit::Clip {
 public:
  rt::Child<rt::MovieClip> dessin{this, "dessin"};
  rt::Child<rt::MovieClip> hitt{this, "hitt"};
  rt::Child<rt::MovieClip> weapons{this, "weapons"};
};

}  // namespace fight
