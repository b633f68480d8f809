#pragma once

#include "shell/menus/LabelClip.h"

namespace shell {

// A caption or icon clip whose holder shows icons on its frame 21 (captions in capitals).
class MainBt_3_22 : public LabelClip {
 public:
  MainBt_3_22() : LabelClip(21, 2) {}
};

}  // namespace shell
