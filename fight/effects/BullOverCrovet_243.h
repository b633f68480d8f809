#pragma once

#include <memory>
#include <optional>

#include "kit/Clip.h"
#include "kit/PlateLayout.h"
#include "runtime/display/Geometry.h"
#include "runtime/timeline/Child.h"

namespace fight {

class FightHub;

// The speech bubble, the overlay's `bulle`: frame 1 and frame 2 each keep it still; the status
// display shows or hides it (`show`), eases it toward its speaker, picks the frame (1 while its x
// is 400 or less, else 2) and sends its child `boxx` to the message number. Last in the fight
// frame, once the speaker has moved, a shown bubble lays out its art (`follow`); a hidden one does
// nothing.
//
// The art, in stage coordinates: the plate `plate` with the message `boxx` on it stands above the
// speaker's face (the finger's ring, the head of the enemy's pose shown) with a gap for the tail,
// or beside it where the stage has no room above (on the frame's side: 1 right, 2 left; else the
// other), below it as a last resort, always whole on the stage; the tail `tail` (its outline
// under the plate, its fill `tailFill` over the plate's border) leaves the plate toward the face;
// along a top or bottom border it leaves on the side away from the frame's (frame 1: left of the
// face's centre), so the plate stands out to the frame's side of it.
//
// The art moves as the bubble does: the plate eases a fifth of the way each frame toward its place
// around the face as the last picture showed it, as the bubble eases toward the speaker's point
// of the last frame, so where its place does not change the plate moves with the bubble, never
// farther in a frame, and a change of place eases the same way. A place is kept while it fits;
// the plate goes back above only where it fits there with room to spare, and the art turns to a
// new frame's side once that frame has held for a few frames, so a speaker wavering at a switch
// does not flip it. The tail leaves the border that faces the face's point eased as the bubble
// eases toward its speaker, so a speaker shaken faster than the bubble follows does not flip it
// from border to border (it still turns toward the face). A new showing starts the plate at its
// place moved as far as the bubble still has to go; shown again with the same speaker and message
// (after a pause) the art keeps its place, border and side and the plate stands where it stood,
// moved as far as the bubble moved meanwhile.
class BullOverCrovet_243 : public kit::Clip {
 public:
  BullOverCrovet_243();

  // Where the plate stands around the face.
  enum class Place { above, right, left, below };

  // The plate's box at `place` around `face` (stage coordinates) with room for the tail between,
  // whole on the stage of `art`. `room` gets how far the place lies inside the stage's margin
  // (below 0 where it does not fit and the box was moved onto the stage).
  static rt::Bounds plateAt(Place place, const rt::Bounds& face, const kit::PlateLayout& art,
                            double* room = nullptr);
  // The place for a plate around `face` leaning to `side` (1 right, -1 left): `current` while it
  // fits, unless a place higher in the order above, beside, below fits with room to spare; else
  // the first that fits of above, beside on `side`, beside on the other side, below (the one
  // nearest to fitting when none does).
  static Place choosePlace(const rt::Bounds& face, int side, std::optional<Place> current,
                           const kit::PlateLayout& art);

  void frame1();
  void frame2();
  // Shows or hides the bubble; shown after being hidden, its art starts afresh.
  void show(bool shown);
  // Lays the art out where the fight frame left the speaker (the bubble shown, eased toward its
  // target and on its frame). Never throws.
  void follow(const FightHub& hub);

  rt::Child<rt::MovieClip> boxx{this, "boxx"};  // the message, frame = its number
  rt::Child<rt::MovieClip> plate{this, "plate"};
  rt::Child<rt::MovieClip> tail{this, "tail"};
  rt::Child<rt::MovieClip> tailFill{this, "tailFill"};

 private:
  // The speaker's face as drawn now, in stage coordinates; a box around the bubble when none.
  rt::Bounds speakerFace(const FightHub& hub);
  // The point the bubble aims at for its speaker now (none without one, or not a number).
  static std::optional<rt::Point> speakerPoint(const FightHub& hub);
  // The plate's centre one frame on toward its goal, round `face` (as drawn now) where it can.
  rt::Point towardGoal(const rt::Bounds& face) const;
  // The side the art leans to: the frame's, once the frame has held for a few frames.
  void keepSide();

  kit::PlateLayout art_;
  bool afresh_ = true;  // the art starts afresh at the next layout
  std::optional<Place> place_;
  std::optional<rt::Side> border_;     // the plate's border the tail leaves
  int sideFrame_ = 1;                  // the frame whose side the art shows
  int framesOnOtherSide_ = 0;          // frames the bubble has shown the other frame
  rt::Point plateAt_;                  // the plate's centre now
  rt::Point plateGoal_;                // its centre at its place around the face last drawn
  rt::Point borderAim_;                // the face's centre eased: the tail's border faces it
  rt::Point bubbleAt_;                 // the bubble's point at the last layout
  kit::LayoutInputs<2> speech_;        // the speaker and message of the last layout
  kit::LayoutInputs<5> placeInputs_;   // the face, the side
  kit::LayoutInputs<9> placedInputs_;  // the bubble, the plate, the face's centre, borderAim_, side
  std::weak_ptr<const rt::EventDispatcher> faceSeen_;  // the face whose own box is kept
  int faceFrameSeen_ = 0;
  rt::Bounds faceOwn_;  // its art in its own coordinates
};

}  // namespace fight
