#pragma once

#include "kit/Clip.h"

namespace shell {

// A clip of the promotion's art: it hides itself on its frame 1.
class AppPromotion_4_32 : public kit::Clip {
 public:
  AppPromotion_4_32() { frameScript(1, &AppPromotion_4_32::frame1); }
  void frame1() { setVisible(false); }
};

}  // namespace shell
