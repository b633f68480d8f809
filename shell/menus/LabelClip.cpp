#include "shell/menus/LabelClip.h"

namespace shell {

LabelClip::LabelClip(double iconFrame, double upperCase)
    : iconFrame_(iconFrame), upperCase_(upperCase) {
  frameScript(1, &LabelClip::frame1);
  frameScript(2, &LabelClip::frame2);
}

LabelVars& LabelClip::vars() {
  return kit::vars(allVars, *this);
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
