#pragma once

#include "runtime/timeline/Child.h"
#include "shell/menus/EndPageText.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// The cast list under "Credits" on the end page (shell/menus/EndPageText.h): roles
// title_2..title_4 (style 9) with their players title_5..title_7 (style 5).
class Symbol139copy_402 : public EndPageText {
 public:
  Symbol139copy_402();

  rt::Child<LabelClip> title_1{this, "title_1"};
  rt::Child<LabelClip> title_2{this, "title_2"};
  rt::Child<LabelClip> title_3{this, "title_3"};
  rt::Child<LabelClip> title_4{this, "title_4"};
  rt::Child<LabelClip> title_5{this, "title_5"};
  rt::Child<LabelClip> title_6{this, "title_6"};
  rt::Child<LabelClip> title_7{this, "title_7"};

  void frame2();
};

}  // namespace shell
