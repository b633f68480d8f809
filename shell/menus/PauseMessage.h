#pragma once

#include "kit/Clip.h"
#include "kit/PlateLayout.h"
#include "runtime/display/Geometry.h"
#include "runtime/timeline/Child.h"

namespace shell {

// The pause box's message `msg`: the box places it beside its marker (frame 1 below the marker,
// frame 3 above it). The message lays out its own art every frame, in stage coordinates: its
// plate `plate` with the caption `title1` on it stands on its frame's side of the box's marker
// `redCercle`, clear of the marker's art with room for the tail, centred on the marker where the
// stage allows, else shifted inward so it stays whole on the stage, and clear of the box's menu
// `menuu`; the tail `tail` leaves the plate's border toward the marker. Without a marker beside
// it the art stays where the movie placed it.
class PauseMessage : public kit::Clip {
 public:
  PauseMessage();

  using Layout = kit::PlateLayout;  // where the art goes, in stage coordinates
  // The layout for a plate of `plateWidth` x `plateHeight` `below` (or above) the marker, whose
  // art is `marker` around its centre `centre`, kept clear of the box `menu` (empty: none), with a
  // tail reaching `tailLength` out of the plate, on a stage of `stageWidth` x `stageHeight`.
  static Layout layOut(bool below, rt::Point centre, const rt::Bounds& marker,
                       const rt::Bounds& menu, double plateWidth, double plateHeight,
                       double tailLength, double stageWidth, double stageHeight);

  void frame1();
  void follow();

  rt::Child<rt::MovieClip> plate{this, "plate"};
  rt::Child<rt::MovieClip> tail{this, "tail"};
  rt::Child<rt::MovieClip> title1{this, "title1"};
};

}  // namespace shell
