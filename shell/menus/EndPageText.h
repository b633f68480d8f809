#pragma once

#include "kit/Clip.h"

namespace shell {

// The base of the text clips of the end page (sub-menu page 11: Symbol139_401,
// Symbol139copy_402, Symbol139copy2_403): hidden on frame 1, the class's own frame 2 writes its
// labels' captions (still hidden), and on frame 3 it shows itself and stops.
class EndPageText : public kit::Clip {
 public:
  void frame1() { setVisible(false); }
  void frame3() {
    setVisible(true);
    stop();
  }

 protected:
  EndPageText() {
    frameScript(1, &EndPageText::frame1);
    frameScript(3, &EndPageText::frame3);
  }
};

}  // namespace shell
