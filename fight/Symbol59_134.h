#pragma once

#include <memory>

#include "fight/sky_1.h"
#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The sky backdrop, the hub's `sky`, behind the world container: one frame per level (the
// fight's set-up sends it to frame `lvl`, level 7 to frame 8). The camera moves it half as far
// as the world (parallax) and the shake a quarter as far. Levels address its art `boxx_2`
// (level 2 sends it to frame 2), `boxx_3`, `boxx_5`, `boxx_6` and `boxx_8` (a sky_1).
//
// Frame 1 makes a sky_1 piece, keeps it as `sky_1` and adds it on top at (0, 0) unscaled and
// unrotated; it neither stops the clip nor removes a piece made before. A fresh sky sent to
// another frame at once never runs it.
class Symbol59_134 : public kit::Clip {
 public:
  Symbol59_134();

  void frame1();

  rt::Child<rt::MovieClip> boxx_2{this, "boxx_2"};
  rt::Child<rt::MovieClip> boxx_3{this, "boxx_3"};
  rt::Child<rt::MovieClip> boxx_5{this, "boxx_5"};
  rt::Child<rt::MovieClip> boxx_6{this, "boxx_6"};
  rt::Child<fight::sky_1> boxx_8{this, "boxx_8"};
  std::shared_ptr<fight::sky_1> sky_1;  // the piece frame 1 made
};

}  // namespace fight
