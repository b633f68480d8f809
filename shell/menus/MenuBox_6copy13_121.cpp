/*
 * The vibration prompt: frame 2 captions text 123, sets the play icon and the switch icon 46 +
 * vibrationOn, makes itself visible and opens. prog checks only onStage, not shown. Play stops
 * every sound, plays effect 112 and loads the gameplay.
 */
#include "shell/menus/MenuBox_6copy13_121.h"

#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"
#include "shell/menus/VibrationSwitch.h"
#include "shell/sound/SoundRule.h"

namespace shell {

MenuBox_6copy13_121::MenuBox_6copy13_121() {
  frameScript(2, &MenuBox_6copy13_121::frame2);
}

void MenuBox_6copy13_121::frame2() {
  auto main = hub(*this);
  kit::caption(title1, main->text(123), 4);
  mc1->vars().iconn = 2;
  mc2->vars().iconn = 46 + main->vibrationOn;
  setVisible(true);
  open();
}

void MenuBox_6copy13_121::prog() {
  if (!onStage(&MenuBox_6copy13_121::prog)) return;
  auto main = hub(*this);
  bool vibrationTapped = kit::clicked(mc2);
  restVibrationSwitch(*mc2, *main);
  // The toggle comes after restVibrationSwitch, which receives the click read above.
  if (vibrationTapped) toggleVibration(*main);
  if (kit::clicked(mc1)) {
    rt::SoundMixer::stopAll();
    playEffect(*main, 112);
    main->gotoLoadingGameplay();
  }
}

}  // namespace shell
