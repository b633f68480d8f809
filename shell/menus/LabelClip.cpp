/*
 * Keeps a label's variables and redraws them every frame. Frame 1 resets allVars to defaults with
 * this clip's case and starts prog, and frame 2 stops. While the clip is on stage, prog hands the
 * stored memo to refreshCaption.
 */
#include "shell/menus/LabelClip.h"

#include "runtime/display/TextField.h"

namespace shell {

LabelClip::LabelClip(double iconFrame, double upperCase)
    : iconFrame_(iconFrame), upperCase_(upperCase) {
  frameScript(1, &LabelClip::frame1);
  frameScript(2, &LabelClip::frame2);
}

LabelVars& LabelClip::vars() {
  return kit::vars(allVars, *this);
}

const std::string& LabelClip::shownCaption() const {
  static const std::string none;
  // Reads the memo, so it follows only what refreshCaption last wrote.
  return caption_.shown && caption_.vars.iconn == 0 ? caption_.text : none;
}

double LabelClip::captionWidth() const {
  if (shownCaption().empty() || !boxx1) return 0;
  auto field = boxx1->getChildByName(caption_.field);
  const auto* text = field ? field->as<rt::TextField>() : nullptr;
  if (!text) return 0;
  // For example, textWidth 100, field scale 1, holder 0.5 and label 2 give 100.
  return text->textWidth() * text->scaleX() * boxx1->scaleX() * scaleX();
}

void LabelClip::frame1() {
  allVars = LabelVars{};
  allVars->upperCase = upperCase_;
  addEventListener(rt::Event::ENTER_FRAME, this, &LabelClip::prog);
}

void LabelClip::frame2() {
  stop();
}

void LabelClip::prog() {
  if (!onStage(&LabelClip::prog)) return;
  refreshCaption(*this, *boxx1, vars(), iconFrame_, caption_);
}

}  // namespace shell
