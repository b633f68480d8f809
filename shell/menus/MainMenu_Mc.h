#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace shell {

// The main-menu clip `menuu`: its frames are pages (2 main box, 3 options, 4 language,
// 5 existing game, 6 overwrite). It comes to rest on its first page, which shows the main box.
// Above the main box stands the game's title, its two halves (texts 68 and 69) in the current
// language, written every frame so a language chosen on page 4 shows on the way back.
class MainMenu_Mc : public kit::Clip {
 public:
  MainMenu_Mc() { frameScript(1, &MainMenu_Mc::frame1); }

  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LabelClip> title2{this, "title2"};

  void frame1();
  void prog();
};

}  // namespace shell
