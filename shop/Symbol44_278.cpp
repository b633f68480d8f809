/*
 * Frame scripts of the chosen-item notice. Frame 2 reads the hub's wpNew for both the picture
 * frame and the name text (40 + wpNew, so item 2 shows text 42). Frame 60 returns the panel to
 * page 2.
 */
#include "shop/Symbol44_278.h"

#include "kit/Caption.h"
#include "shell/MainTimeline.h"
#include "shell/menus/LabelClip.h"

namespace shop {

Symbol44_278::Symbol44_278() {
  frameScript(1, &Symbol44_278::frame1);
  frameScript(2, &Symbol44_278::frame2);
  frameScript(60, &Symbol44_278::frame60);
}

void Symbol44_278::frame1() {
  setVisible(false);
}

void Symbol44_278::frame2() {
  auto main = shell::hub(*this);
  setVisible(true);
  // wpNew must already be set by the fight's item list before the panel reaches page 12.
  boxx->child<rt::MovieClip>("boxx")->gotoAndStop(main->wpNew);
  kit::caption(boxx->child<shell::LabelClip>("title1")->vars(), main->text(40 + main->wpNew), 4);
}

void Symbol44_278::frame60() {
  parentAs<rt::MovieClip>()->gotoAndStop(2);
}

}  // namespace shop
