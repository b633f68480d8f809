#pragma once

#include "runtime/timeline/Child.h"
#include "shell/menus/EndPageText.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// "The End" on the end page (shell/menus/EndPageText.h).
class Symbol139_401 : public EndPageText {
 public:
  Symbol139_401();

  rt::Child<LabelClip> title_1{this, "title_1"};

  void frame2();
};

}  // namespace shell
