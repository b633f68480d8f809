#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace shop {

// The notice of the item chosen in the fight (page 12 of the fight panel, its parent): the
// item's picture and name for 59 frames, then the pause page 2 again.
//   frame 1   hidden;
//   frame 2   shown: the picture (`boxx` in `boxx`) at frame `wpNew`, the label (`title1` in
//             `boxx`) text 40 + `wpNew` in style 4;
//   frame 60  the panel goes to page 2.
class Symbol44_278 : public kit::Clip {
 public:
  Symbol44_278();

  rt::Child<rt::MovieClip> boxx{this, "boxx"};

  void frame1();
  void frame2();
  void frame60();
};

}  // namespace shop
