#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The base of the enemy's weapon clips `Symbol66_47` and `Symbol68_40`, the `boxx` of an arm
// `bras1` or `bras2` of an animation clip: frame n is weapon picture n. It takes the hub's
// `enemyWeapon` when it starts (when its animation clip is placed by a pose change) and keeps it:
// a later change of `enemyWeapon` shows with the next pose change. The enemy section turns it
// toward the finger and plays its muzzle flash `fire` from frame 2 at each shot.
class WeaponClip : public kit::Clip {
 public:
  void frame1();  // to frame enemyWeapon, stopped

 protected:
  WeaponClip();
};

}  // namespace fight
