#pragma once

#include "kit/Clip.h"

namespace fight {

// The fight panel `panell` of the status overlay: its frames are pages (1 nothing, the fight
// runs; 2 the pause box; 3 options; 4 language; 5 quit confirmation; 11 items list; 12 item
// notice; 50 the dead page). It rests on its first page; the fight and the boxes send it to the
// others with gotoAndStop.
class PausePanel_Mc : public kit::Clip {
 public:
  PausePanel_Mc() { frameScript(1, &PausePanel_Mc::frame1); }

  void frame1() { stop(); }
};

}  // namespace fight
