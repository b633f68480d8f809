/*
 * The options box: frame 2 captions the titles and the four quality buttons from texts, sets the
 * back and vibration icons, and hides the vibration row when vibrationSupported is 1 before
 * opening. While the box is shown, prog rewrites every switch icon and the quality check from the
 * main timeline's state each frame, so a click shows up on the next frame.
 */
#include "shell/menus/MenuBox_1copy_21.h"

#include "shell/MainTimeline.h"
#include "shell/menus/VibrationSwitch.h"

namespace shell {

MenuBox_1copy_21::MenuBox_1copy_21() {
  frameScript(2, &MenuBox_1copy_21::frame2);
}

void MenuBox_1copy_21::frame2() {
  auto main = hub(*this);
  kit::caption(title1, main->text(1), 4);
  kit::caption(title2, main->text(2));
  kit::caption(title3, main->text(3));
  kit::caption(title4, main->text(4));
  kit::caption(title5, main->text(123));
  kit::caption(mc3, main->text(5));
  kit::caption(mc4, main->text(6));
  kit::caption(mc5, main->text(7));
  kit::caption(mc6, main->text(8));
  mc8->vars().iconn = 7;
  mc9->vars().iconn = 46 + main->vibrationOn;
  // Without a device that vibrates (or before the first vibration asked) there is no switch.
  if (main->vibrationSupported == 1) {
    title5->setVisible(false);
    mc9->setVisible(false);
  }
  open();
}

void MenuBox_1copy_21::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto menu = this->menu();
  // The vibration click is read before restVibrationSwitch runs but acted on only at the end,
  // after every other button has been handled.
  bool vibrationTapped = kit::clicked(mc9);
  restVibrationSwitch(*mc9, *main);
  if (kit::clicked(mc3)) main->st_qual = 0;
  if (kit::clicked(mc4)) main->st_qual = 1;
  if (kit::clicked(mc5)) main->st_qual = 2;
  if (kit::clicked(mc6)) main->st_qual = 3;
  // st_qual 0 to 3 picks checkqual frames 1 to 4: Medium (mc5) sets 2 and shows frame 3.
  checkqual->gotoAndStop(main->st_qual + 1);
  if (kit::clicked(mc1)) main->noMuz = toggled(main->noMuz);
  if (kit::clicked(mc2)) main->noSfx = toggled(main->noSfx);
  // Icons follow the flags: noMuz 1 gives 3 and noSfx 2 gives 6; langue 4 gives 14, matching the
  // language box's flag icons (10 + n).
  mc1->vars().iconn = main->noMuz + 2;
  mc2->vars().iconn = main->noSfx + 4;
  mc7->vars().iconn = main->langue + 10;
  if (kit::clicked(mc7)) menu->gotoAndStop(4);
  if (kit::clicked(mc8)) menu->gotoAndStop(2);
  if (vibrationTapped) toggleVibration(*main);
}

}  // namespace shell
