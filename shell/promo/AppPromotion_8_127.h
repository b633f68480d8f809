#pragma once

#include "kit/Clip.h"

namespace shell {

// A clip of the promotion's art: it hides itself on its frame 1.
class AppPromotion_8_127 : public kit::Clip {
 public:
  AppPromotion_8_127() { frameScript(1, &AppPromotion_8_127::frame1); }
  void frame1() { setVisible(false); }
};

}  // namespace shell
