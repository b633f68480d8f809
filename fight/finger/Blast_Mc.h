#pragma once

#include "kit/Clip.h"

namespace fight {

// The bash blast, the world container's `blast`: hidden and still on frame 1; played from frame
// 2 at the enemy by a bash blow (and by level 5), it shows, plays to its end and wraps back to
// frame 1, hidden again.
class Blast_Mc : public kit::Clip {
 public:
  Blast_Mc() {
    frameScript(1, &Blast_Mc::frame1);
    frameScript(2, &Blast_Mc::frame2);
  }

  void frame1() {
    setVisible(false);
    stop();
  }
  void frame2() { setVisible(true); }
};

}  // namespace fight
