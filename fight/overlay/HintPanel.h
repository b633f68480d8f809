#pragma once

#include "kit/Clip.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"

namespace fight {

// The base of the five hint panels (Symbol178_283 and its copies), one on each of the hint
// clip's frames 11 to 15. Two frames: frame 1 hides the panel and lets the timeline play on;
// frame 2 writes the title (style 1) and the hint's text (style 11) in the language of the
// moment, shows the panel and stops.
class HintPanel : public kit::Clip {
 public:
  void frame1();
  void frame2();

  rt::Child<shell::LabelClip> title1{this, "title1"};  // the title
  rt::Child<shell::LabelClip> title2{this, "title2"};  // the hint's text

 protected:
  // The text numbers of the title and of the hint's text.
  HintPanel(double titleText, double hintText);

 private:
  double titleText_;
  double hintText_;
};

}  // namespace fight
