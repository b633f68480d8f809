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
  auto main = shell::hub(*this);
  kit::caption(title1, main->text(89));
  // What is received is the item just bought, not coins: the picture shows it.
  coins->gotoAndStop(main->product);
  setVisible(true);
  stop();
}

}  // namespace shop
