/*
 * Hides the banner on frame 1 and stops it hidden on frame 150. On frame 2 it shows text 50 + lvl
 * (lvl 3 reads text 53), with its plate visible only when that text is non-empty.
 */
#include "shell/menus/Symbol13_261.h"

#include "shell/MainTimeline.h"

namespace shell {

Symbol13_261::Symbol13_261() {
  frameScript(1, &Symbol13_261::frame1);
  frameScript(2, &Symbol13_261::frame2);
  frameScript(150, &Symbol13_261::frame150);
}

void Symbol13_261::frame1() {
  setVisible(false);
}

void Symbol13_261::frame2() {
  auto main = hub(*this);
  LabelVars& caption = title1->vars();
  caption.txx = main->text(50 + main->lvl);
  caption.textSize = 4;
  caption.upperCase = 2;
  plate->setVisible(!caption.txx.empty());
  setVisible(true);
}

void Symbol13_261::frame150() {
  setVisible(false);
  stop();
}

}  // namespace shell
