#pragma once

#include "shell/menus/LabelClip.h"

namespace shell {

// A caption or icon clip whose holder shows icons on its frame 21 (captions in capitals).
class MainBt_7_62 : public LabelClip {
 public:
  MainBt_7_62() : LabelClip(21, 2) {}
};

}  // namespace shell
