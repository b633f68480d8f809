#pragma once

#include "shell/menus/LabelClip.h"

namespace shell {

// A caption or icon clip whose holder shows icons on its frame 11; it keeps the caption's case
// unless its owner asks for capitals.
class MainBt_6_29 : public LabelClip {
 public:
  MainBt_6_29() : LabelClip(11, 1) {}
};

}  // namespace shell
