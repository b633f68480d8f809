#pragma once

#include "fight/effects/LineClip.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace fight {

// An item of an effect pool of the world container (fight/Container_140.h): `b_1`..`b_10`,
// `tb_`, `d_`, `p_`, `grenade_`, `explosion_`, `blood_`, `spark_` and the trail `shadow_1`..
// `shadow_5`. Frame 1 is idle (hidden, still), frame 2 active (shown, still); the item's own
// clips play inside it. A taker restarts an item through frame 1 (fight/Pool.h), so an item
// class of its own (an explosion, a splash) derives from this one and registers its own
// `frame1`/`frame2`, which replace these; the movie's plain item classes (a bullet, a shell, a
// debris part) give their frame scripts as line scripts.
//
// The fields are the item's free members, NaN while unset (every comparison false, arithmetic
// NaN); a taker overwrites only those it sets, the others keep their last use's values.
class PoolItem : public LineClip {
 public:
  PoolItem() : LineClip(lines::hiddenTwoStates) {}

  // Bullets: the streak (frame aa); debris: the look; grenades: the phase.
  rt::Child<rt::MovieClip> boxx{this, "boxx"};

  double timer = rt::NaN;     // frames of life left (bullets, debris, a grenade's fuse)
  double aa = rt::NaN;        // the frame a bullet's boxx shows
  double aa_speed = rt::NaN;  // its growth per frame
  double speedX = rt::NaN;    // world units per frame, y down
  double speedY = rt::NaN;
  double speedR = rt::NaN;          // spin, degrees per frame (shells)
  double distanceFloor = rt::NaN;   // how far an exploded grenade may still drop
  double canTouchFinger = rt::NaN;  // frames before the finger can kick a piece again
  double p1x = rt::NaN;             // stage position for hit tests against stage shapes
  double p1y = rt::NaN;
  double sx = rt::NaN;  // a trail step's target
  double sy = rt::NaN;

 protected:
  explicit PoolItem(const LineScripts& scripts) : LineClip(scripts) {}
};

}  // namespace fight
