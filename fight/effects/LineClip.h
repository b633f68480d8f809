#pragma once

#include <vector>

#include "kit/Clip.h"

namespace fight {

// Clips whose frame scripts only hide, show or stop them: their scripts are data. A frame
// script runs whenever the playhead enters its frame (playing into it, a goto, a playing
// timeline wrapping to frame 1), doing its acts in the order written.
//
//   class Symbol72_198 : public LineClip {
//    public:
//     Symbol72_198() : LineClip(lines::hiddenOnePass) {}
//   };

enum class LineAct {
  hide,  // visible false
  show,  // visible true
  stop,  // the clip's own timeline stops
};

struct LineScript {
  int frame;                  // 1-based
  std::vector<LineAct> acts;  // in order
};
using LineScripts = std::vector<LineScript>;

// The patterns most of them follow.
namespace lines {
// Rest: still on frame 1 until a user sends it elsewhere; its other frames play only when a
// user plays it.
inline const LineScripts rest{{1, {LineAct::stop}}};
// Hidden idle, one pass: waits hidden on frame 1; played from frame 2 it shows itself, plays to
// its end, wraps to frame 1 and is hidden and still there again. Sent to frame 2 with
// gotoAndStop it stays shown there.
inline const LineScripts hiddenOnePass{{1, {LineAct::hide, LineAct::stop}}, {2, {LineAct::show}}};
// Hidden idle, two states: frame 1 hidden and still, frame 2 shown and still.
inline const LineScripts hiddenTwoStates{{1, {LineAct::hide, LineAct::stop}},
                                         {2, {LineAct::show, LineAct::stop}}};
}  // namespace lines

class LineClip : public kit::Clip {
 protected:
  explicit LineClip(const LineScripts& scripts);
};

}  // namespace fight
