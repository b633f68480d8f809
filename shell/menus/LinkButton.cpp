/*
 * A button that keeps its variables and caption like a label and turns mouse events on its area bt
 * into state. Frame 1 resets allVars and url and hooks click, rollover, rollout and prog, and
 * frame 2 stops. Clicks are ignored on disabled frames.
 */
#include "shell/menus/LinkButton.h"

#include "runtime/display/Mouse.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/net/Navigate.h"
#include "shell/MainTimeline.h"
#include "shell/sound/SoundRule.h"

namespace shell {

LinkButton::LinkButton() {
  frameScript(1, &LinkButton::frame1);
  frameScript(2, &LinkButton::frame2);
}

ButtonVars& LinkButton::vars() {
  return kit::vars(allVars, *this);
}

void LinkButton::frame1() {
  allVars = ButtonVars{};
  url = rt::URLRequest(kPlaceholderUrl);
  rt::SimpleButton& area = *bt;
  area.addEventListener(rt::MouseEvent::CLICK, this, &LinkButton::clicked);
  area.addEventListener(rt::MouseEvent::ROLL_OVER, this, &LinkButton::rollover);
  area.addEventListener(rt::MouseEvent::ROLL_OUT, this, &LinkButton::rollout);
  addEventListener(rt::Event::ENTER_FRAME, this, &LinkButton::prog);
}

void LinkButton::frame2() {
  stop();
}

void LinkButton::prog() {
  if (!onStage(&LinkButton::prog)) return;
  refreshCaption(*this, *boxx1, vars(), 21, caption_);
}

void LinkButton::clicked(rt::Event&) {
  // Frames above 3 are disabled: no flag, link or sound.
  if (currentFrame() > 3) return;
  ButtonVars& v = vars();
  v.act = 2;
  if (v.dalink == 2) rt::navigateToURL(url, "_blank");
  playEffect(*hub(*this), 114);
}

void LinkButton::rollover(rt::Event&) {
  rt::Mouse::show();
  // Only frames below 4 highlight; a disabled button stays as it is.
  if (currentFrame() < 4) gotoAndStop(3);
}

void LinkButton::rollout(rt::Event&) {
  if (currentFrame() <= 3) gotoAndStop(2);
}

}  // namespace shell
