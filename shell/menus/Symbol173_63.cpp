/*
 * On frame 1, wires the child button bt. A click sends the grandparent clip to frame 14, and
 * rolling over or out puts fx on frame 2 or 1.
 */
#include "shell/menus/Symbol173_63.h"

#include "runtime/events/MouseEvent.h"

namespace shell {

Symbol173_63::Symbol173_63() {
  frameScript(1, &Symbol173_63::frame1);
}

void Symbol173_63::frame1() {
  // The listeners sit on bt rather than on this clip, so only hits inside bt's area count.
  rt::SimpleButton& area = *bt;
  area.addEventListener(rt::MouseEvent::CLICK, this, &Symbol173_63::clicked);
  area.addEventListener(rt::MouseEvent::ROLL_OVER, this, &Symbol173_63::rollover);
  area.addEventListener(rt::MouseEvent::ROLL_OUT, this, &Symbol173_63::rollout);
}

void Symbol173_63::clicked(rt::Event&) {
  parentAs<rt::MovieClip>()->parentAs<rt::MovieClip>()->gotoAndStop(14);
}

void Symbol173_63::rollover(rt::Event&) {
  fx->gotoAndStop(2);
}

void Symbol173_63::rollout(rt::Event&) {
  fx->gotoAndStop(1);
}

}  // namespace shell
