#pragma once

#include "kit/Clip.h"
#include "kit/PlateLayout.h"
#include "runtime/display/Geometry.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The speech bubble, the overlay's `bulle`: frame 1 and frame 2 each keep it still; the status
// display eases it toward its speaker and picks the frame, the side its plate leans to (1 right
// of the speaker, 2 left), and sends its child `boxx` to the message number.
//
// The bubble lays out its own art every frame, in stage coordinates: the plate `plate` with the
// message `boxx` on it stands above the speaker's face (the finger's ring, the head of the
// enemy's pose shown) with a gap for the tail, or beside it where the stage has no room above,
// always whole on the stage; the tail `tail` (its outline under the plate, its fill `tailFill`
// over the plate's border) leaves the plate toward the face. The face is taken where it stands
// relative to the bubble's target, so a bubble still easing in keeps its shape.
class BullOverCrovet_243 : public kit::Clip {
 public:
  BullOverCrovet_243();

  using Layout = kit::PlateLayout;  // where the art goes, in stage coordinates
  // The layout for a plate of `plateWidth` x `plateHeight` leaning to `side` of the face
  // `speaker` (a box in stage coordinates), with a tail reaching `tailLength` out of the plate,
  // on a stage of `stageWidth` x `stageHeight`.
  static Layout layOut(int side, const rt::Bounds& speaker, double plateWidth, double plateHeight,
                       double tailLength, double stageWidth, double stageHeight);

  void frame1();
  void frame2();
  void follow();

  rt::Child<rt::MovieClip> boxx{this, "boxx"};  // the message, frame = its number
  rt::Child<rt::MovieClip> plate{this, "plate"};
  rt::Child<rt::MovieClip> tail{this, "tail"};
  rt::Child<rt::MovieClip> tailFill{this, "tailFill"};

 private:
  // The speaker's face in stage coordinates, moved by the bubble's distance from its target.
  rt::Bounds speakerBox() const;
};

}  // namespace fight
