#pragma once

#include "kit/Clip.h"
#include "runtime/display/Geometry.h"

namespace fight {

// The dazed stars' ring, the stars clip's (`Symbol77_207`) picture on its frame 2. The fight puts
// the stars clip 30 above the enemy's feet; the ring stands off that point by the head's own
// offset in the pose shown, so once the clip has come to rest the stars circle the head, lying,
// standing, mirrored or tilted. It follows every frame from its frame 1 until it leaves the stage;
// without an enemy or a head in the pose it stays where it is.
class StarsAtHead_Mc : public kit::Clip {
 public:
  StarsAtHead_Mc();

  // The ring's place in the stars clip for the head's centre and the enemy's feet, both in the
  // world container.
  static rt::Point ringPlace(rt::Point head, rt::Point feet);

  void frame1();
  void follow();
};

}  // namespace fight
