/*
 * Frame scripts of the reward label: frame 1 hides it, and frame 2 fills the caption with text 89
 * before showing it and stopping there.
 */
#include "shop/Symbol167_59.h"

#include "kit/Caption.h"
#include "shell/MainTimeline.h"

namespace shop {

Symbol167_59::Symbol167_59() {
  frameScript(1, &Symbol167_59::frame1);
  frameScript(2, &Symbol167_59::frame2);
}

void Symbol167_59::frame1() {
  setVisible(false);
}

void Symbol167_59::frame2() {
  kit::caption(title1, shell::hub(*this)->text(89));
  setVisible(true);
  stop();
}

}  // namespace shop
