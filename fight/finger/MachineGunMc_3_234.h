#pragma once

#include "kit/Clip.h"

namespace fight {

// The Machine Gun's gun, inside the turret (`boxx_4.boxx.boxx`): it rests on frame 1 and plays
// one shot from frame 2 on (the Machine Gun plays it at each shot), wrapping back to its rest.
// The Machine Gun turns it toward the enemy.
class MachineGunMc_3_234 : public kit::Clip {
 public:
  MachineGunMc_3_234() { frameScript(1, &MachineGunMc_3_234::frame1); }

  void frame1() { stop(); }
};

}  // namespace fight
