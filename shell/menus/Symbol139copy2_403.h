#pragma once

#include "runtime/timeline/Child.h"
#include "shell/menus/EndPageText.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// "A game by" with the studio's mark `boxx`, on the end page (shell/menus/EndPageText.h).
class Symbol139copy2_403 : public EndPageText {
 public:
  Symbol139copy2_403();

  rt::Child<LabelClip> title_1{this, "title_1"};
  rt::Child<rt::MovieClip> boxx{this, "boxx"};

  void frame2();
};

}  // namespace shell
