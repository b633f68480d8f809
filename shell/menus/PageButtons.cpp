/*
 * Defines three small menu clips that bind their children by name and register frame scripts by
 * zero-based index, so index 0 runs frame1 and index 149 runs frame150. Symbol173_63 sends its
 * button's click to page 14 of its grandparent clip and its roll-over and roll-out to frames 2 and
 * 1 of fx. Symbol40_106 stops on frame 1 with fresh Vars and sets act to 2 on each click.
 * Symbol13_261 shows the level-name caption from frame 2 until frame 150.
 */
#include "shell/menus/PageButtons.h"

#include "runtime/events/MouseEvent.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Checked.h"

namespace shell {

Symbol173_63::Symbol173_63() {
  bindChild("bt", bt);
  bindChild("fx", fx);
  bindChild("title1", title1);
  addFrameScript(0, &Symbol173_63::frame1);
}

void Symbol173_63::frame1() {
  rt::SimpleButton& area = need(bt, *this, "bt");
  area.addEventListener(rt::MouseEvent::CLICK, this, &Symbol173_63::clicked);
  area.addEventListener(rt::MouseEvent::ROLL_OVER, this, &Symbol173_63::rollover);
  area.addEventListener(rt::MouseEvent::ROLL_OUT, this, &Symbol173_63::rollout);
}

void Symbol173_63::clicked(rt::Event&) {
  parentAs<rt::MovieClip>()->parentAs<rt::MovieClip>()->gotoAndStop(14);
}

void Symbol173_63::rollover(rt::Event&) {
  need(fx, *this, "fx").gotoAndStop(2);
}

void Symbol173_63::rollout(rt::Event&) {
  need(fx, *this, "fx").gotoAndStop(1);
}

Symbol40_106::Symbol40_106() {
  bindChild("boxx", boxx);
  bindChild("boxx2", boxx2);
  bindChild("bt", bt);
  addFrameScript(0, &Symbol40_106::frame1);
}

Symbol40_106::Vars& Symbol40_106::vars() {
  return need(allVars, *this);
}

void Symbol40_106::frame1() {
  allVars = Vars{};
  need(bt, *this, "bt").addEventListener(rt::MouseEvent::CLICK, this, &Symbol40_106::clicked);
  stop();
  // This ENTER_FRAME listener serves only to notice when the clip leaves the stage.
  addEventListener(rt::Event::ENTER_FRAME, this, &Symbol40_106::prog);
}

void Symbol40_106::prog() {
  // While on stage nothing happens. Once off it, Vars is dropped and the listener removed, so prog
  // stops firing.
  if (stage()) return;
  allVars.reset();
  removeEventListener(rt::Event::ENTER_FRAME, this, &Symbol40_106::prog);
}

void Symbol40_106::clicked(rt::Event&) {
  vars().act = 2;
}

Symbol13_261::Symbol13_261() {
  bindChild("title1", title1);
  addFrameScript(0, &Symbol13_261::frame1);
  addFrameScript(1, &Symbol13_261::frame2);
  addFrameScript(149, &Symbol13_261::frame150);
}

void Symbol13_261::frame1() {
  setVisible(false);
}

void Symbol13_261::frame2() {
  auto main = hub(*this);
  LabelVars& caption = need(title1, *this, "title1").vars();
  // The text index follows the level: lvl 3 reads text 53.
  caption.txx = main->text(50 + main->lvl);
  caption.textSize = 4;
  caption.upperCase = 2;
  setVisible(true);
}

void Symbol13_261::frame150() {
  setVisible(false);
  stop();
}

}  // namespace shell
