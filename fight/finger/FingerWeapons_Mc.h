#pragma once

#include "fight/finger/Chopsticks_Mc.h"
#include "fight/finger/MachineGunMc_1_231.h"
#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The finger's item clip `weapons`: the items step sends it to frame 1 outside the free fight,
// to 10 without an item and to 10 + n with item n (11 Plaster, 12 Red Pill, 13 Riot Shield with
// the shield `boxx_3`, 14 Machine Gun with the turret `boxx_4`, 15 Electricity, 16 Chopsticks
// with `boxx_6`). Each child exists only on its frame and is made afresh when the frame is
// entered again (the turret unfolds anew).
class FingerWeapons_Mc : public kit::Clip {
 public:
  rt::Child<rt::MovieClip> boxx_3{this, "boxx_3"};       // the shield, turned to the enemy
  rt::Child<MachineGunMc_1_231> boxx_4{this, "boxx_4"};  // the turret
  rt::Child<Chopsticks_Mc> boxx_6{this, "boxx_6"};       // the chopsticks
};

}  // namespace fight
