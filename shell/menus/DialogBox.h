#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/timeline/Child.h"
#include "shell/MainTimeline.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {

// The two-button dialogs of the menus (MenuBox_1copy4_28, MenuBox_1copy5_30,
// MenuBox_1copy3_276): a box with a heading `title1`, a question `title2` and two answers
// `mc1`, `mc2`. Self registers its frame 2, which writes the captions with `writeDialog` and
// opens.
template <class Self>
class DialogBox : public kit::Box<Self> {
 public:
  struct Vars {};

  std::optional<Vars> allVars;
  rt::Child<LinkButton> mc1{this, "mc1"};
  rt::Child<LinkButton> mc2{this, "mc2"};
  rt::Child<LabelClip> title1{this, "title1"};
  rt::Child<LabelClip> title2{this, "title2"};

 protected:
  // Captions of texts `heading` (style 4) and `question` (5), answers `yes` and `no` in the
  // style `answerSize`.
  void writeDialog(const MainTimeline& main, double heading, double question, double yes, double no,
                   double answerSize) {
    kit::caption(title1, main.text(heading), 4);
    kit::caption(title2, main.text(question), 5);
    kit::caption(mc1, main.text(yes), answerSize);
    kit::caption(mc2, main.text(no), answerSize);
  }
};

}  // namespace shell
