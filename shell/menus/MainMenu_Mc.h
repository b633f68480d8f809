#pragma once

#include "kit/Clip.h"

namespace shell {

// The main-menu clip `menuu`: its frames are pages (2 main box, 3 options, 4 language,
// 5 existing game, 6 overwrite). It comes to rest on its first page, which shows the main box.
class MainMenu_Mc : public kit::Clip {
 public:
  MainMenu_Mc() { frameScript(1, &MainMenu_Mc::frame1); }

  void frame1() { stop(); }
};

}  // namespace shell
