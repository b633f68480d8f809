#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// The level name banner: hidden on frame 1, shows text 50 + lvl from frame 2 to 149, hidden
// and stopped on frame 150. Its plate shows only under a name: the closing sequence's empty
// name (text 58) shows nothing at all.
class Symbol13_261 : public kit::Clip {
 public:
  Symbol13_261();

  rt::Child<rt::MovieClip> plate{this, "plate"};
  rt::Child<LabelClip> title1{this, "title1"};

  void frame1();
  void frame2();
  void frame150();
};

}  // namespace shell
