#pragma once

#include "kit/Clip.h"
#include "kit/PlateLayout.h"
#include "runtime/display/Geometry.h"
#include "runtime/timeline/Child.h"

namespace shell {

// The pause box's message `msg`: the box places it beside its marker (frame 1 below the marker,
// frame 3 above it), then has it lay out its art in stage coordinates (`layOut`): its plate
// `plate` with the caption `title1` on it stands on its frame's side of the box's marker
// `redCercle`, clear of the marker's art with room for the tail, centred on the marker where the
// stage allows, else shifted inward so it stays whole on the stage, and clear of what the box's
// menu `menuu` draws (its panel); the tail `tail` leaves the plate's border toward the marker.
// Nothing moves the marker, the menu or the message while the box shows (the box is made anew for
// each showing, in the language of the time), so a still pause box does no layout. Without a marker
// beside it the art stays where the movie placed it.
class PauseMessage : public kit::Clip {
 public:
  // Lays the art out around the marker, from the box's frame 2 once it placed the message.
  void layOut();

  // The plate's box `below` (or above) the marker, whose art is `marker` around its centre
  // `centre`, kept clear of the box `menu` (empty: none), whole on the stage of `art`.
  static rt::Bounds plateBox(bool below, rt::Point centre, const rt::Bounds& marker,
                             const rt::Bounds& menu, const kit::PlateLayout& art);

  rt::Child<rt::MovieClip> plate{this, "plate"};
  rt::Child<rt::MovieClip> tail{this, "tail"};
  rt::Child<rt::MovieClip> title1{this, "title1"};

 private:
  kit::PlateLayout art_;
};

}  // namespace shell
