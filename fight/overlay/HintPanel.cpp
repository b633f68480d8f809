/*
 * Drives a two-frame panel. The constructor binds both frame scripts and keeps the two text
 * numbers, and frame 2 looks those texts up through the main timeline's hub.
 */
#include "fight/overlay/HintPanel.h"

#include "kit/Caption.h"
#include "shell/MainTimeline.h"

namespace fight {

HintPanel::HintPanel(double titleText, double hintText)
    : titleText_(titleText), hintText_(hintText) {
  frameScript(1, &HintPanel::frame1);
  frameScript(2, &HintPanel::frame2);
}

void HintPanel::frame1() {
  setVisible(false);
}

void HintPanel::frame2() {
  auto main = shell::hub(*this);
  kit::caption(title1, main->text(titleText_));
  kit::caption(title2, main->text(hintText_), 11);
  setVisible(true);
  stop();
}

}  // namespace fight
