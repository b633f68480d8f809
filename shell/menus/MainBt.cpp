/*
 * Defines the label and push-button clips: their owners write allVars, and their prog redraws them
 * each frame through refreshCaption. Constructors bind children by name and register zero-based
 * frame scripts. Frame 1 resets allVars and starts prog, and frame 2 stops. leftStage ends prog
 * once the clip has no stage, dropping allVars so that an owner's later vars() call aborts.
 */
#include "shell/menus/MainBt.h"

#include "runtime/display/Mouse.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/net/Navigate.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Checked.h"
#include "shell/sound/SoundRule.h"

namespace shell {

namespace {

// The shared end of prog: off the stage the clip forgets its variables and stops refreshing.
template <class Clip>
bool leftStage(Clip& clip) {
  if (clip.stage()) return false;
  // With allVars gone, vars() throws for any owner still reading it.
  clip.allVars.reset();
  // Unhooks itself, so later frames no longer call prog.
  clip.removeEventListener(rt::Event::ENTER_FRAME, &clip, &Clip::prog);
  return true;
}

}  // namespace

LabelClip::LabelClip(double iconFrame, double upperCase)
    : iconFrame_(iconFrame), upperCase_(upperCase) {
  bindChild("boxx1", boxx1);
  addFrameScript(0, &LabelClip::frame1);
  addFrameScript(1, &LabelClip::frame2);
}

LabelVars& LabelClip::vars() {
  return need(allVars, *this);
}

void LabelClip::frame1() {
  allVars = LabelVars{};
  // Each subclass's default case replaces the struct's default.
  allVars->upperCase = upperCase_;
  addEventListener(rt::Event::ENTER_FRAME, this, &LabelClip::prog);
}

void LabelClip::frame2() {
  stop();
}

void LabelClip::prog() {
  if (leftStage(*this)) return;
  refreshCaption(*this, boxx1, vars(), iconFrame_, lastInvalid_);
}

LinkButton::LinkButton() {
  bindChild("boxx1", boxx1);
  bindChild("bt", bt);
  bindChild("cadre", cadre);
  addFrameScript(0, &LinkButton::frame1);
  addFrameScript(1, &LinkButton::frame2);
}

ButtonVars& LinkButton::vars() {
  return need(allVars, *this);
}

void LinkButton::frame1() {
  allVars = ButtonVars{};
  url = rt::URLRequest(kPlaceholderUrl);
  // A missing bt ends the script before any listener is added.
  rt::SimpleButton& area = need(bt, *this, "bt");
  area.addEventListener(rt::MouseEvent::CLICK, this, &LinkButton::clicked);
  area.addEventListener(rt::MouseEvent::ROLL_OVER, this, &LinkButton::rollover);
  area.addEventListener(rt::MouseEvent::ROLL_OUT, this, &LinkButton::rollout);
  addEventListener(rt::Event::ENTER_FRAME, this, &LinkButton::prog);
}

void LinkButton::frame2() {
  stop();
}

void LinkButton::prog() {
  if (leftStage(*this)) return;
  refreshCaption(*this, boxx1, vars(), 21, lastInvalid_);
}

void LinkButton::clicked(rt::Event&) {
  // Disabled frames, 4 and above, ignore clicks.
  if (currentFrame() > 3) return;
  ButtonVars& v = vars();
  v.act = 2;
  if (v.dalink == 2) rt::navigateToURL(url, "_blank");
  playEffect(*hub(*this), 114);
}

void LinkButton::rollover(rt::Event&) {
  rt::Mouse::show();
  // Shows the pointer, then highlights unless the button is disabled.
  if (currentFrame() < 4) gotoAndStop(3);
}

void LinkButton::rollout(rt::Event&) {
  if (currentFrame() <= 3) gotoAndStop(2);
}

}  // namespace shell
