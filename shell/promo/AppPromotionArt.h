#pragma once

#include "runtime/timeline/MovieClip.h"

namespace shell {

// Two clips of the promotion's art: each hides itself on its frame 1.
class AppPromotion_4_32 : public rt::MovieClip {
 public:
  AppPromotion_4_32() { addFrameScript(0, &AppPromotion_4_32::frame1); }
  void frame1() { setVisible(false); }
};

class AppPromotion_8_127 : public rt::MovieClip {
 public:
  AppPromotion_8_127() { addFrameScript(0, &AppPromotion_8_127::frame1); }
  void frame1() { setVisible(false); }
};

}  // namespace shell
