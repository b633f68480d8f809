#pragma once

#include "fight/finger/MachineGunMc_3_234.h"
#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The Machine Gun's turret, `boxx_4` on frame 14 of the finger's item clip: made afresh each time
// the item clip enters that frame, it plays its unfolding frames and rests on frame 50. The
// Machine Gun neither aims nor fires before it stands there. Its `boxx` holds the gun `boxx`.
class MachineGunMc_1_231 : public kit::Clip {
 public:
  static constexpr int kUnfolded = 50;

  MachineGunMc_1_231() { frameScript(kUnfolded, &MachineGunMc_1_231::frame50); }

  void frame50() { stop(); }

  bool unfolded() const { return currentFrame() >= kUnfolded; }
  // The gun, `boxx.boxx`; absent, the script ends.
  MachineGunMc_3_234& gun() const { return *boxx->child<MachineGunMc_3_234>("boxx"); }

  rt::Child<rt::MovieClip> boxx{this, "boxx"};
};

}  // namespace fight
