#include "shell/menus/OptionsBoxes.h"

#include "runtime/sound/SoundSystem.h"
#include "runtime/storage/SharedObject.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Box.h"
#include "shell/sound/SoundRule.h"

namespace shell {

namespace {

// A switch: 1 becomes 2, 2 (or more) becomes 1.
double toggled(double flag) {
  double next = flag + 1;
  return next > 2 ? 1 : next;
}

// The vibration choice is stored at once, as the language is, so it outlives the run.
void toggleVibration(MainTimeline& main) {
  main.vibrationOn = toggled(main.vibrationOn);
  if (!main.user) throw rt::ScriptAbort("the shared object user is null");
  main.user->data()->set("vibrationOn", main.vibrationOn);
  main.user->flush();
}

// A vibration switch rests on its frame 1, where its frame-1 script starts its variables
// afresh; the icon is written after the switch is sent there, so it shows in this frame. The
// caller takes the switch's click before this, since re-entering frame 1 drops it.
void restVibrationSwitch(LinkButton& vibration, const MainTimeline& main) {
  vibration.gotoAndStop(1);
  vibration.vars().iconn = 46 + main.vibrationOn;
}

}  // namespace

// The options box.

MenuBox_1copy_21::MenuBox_1copy_21() {
  bindChild("title1", title1);
  bindChild("title2", title2);
  bindChild("title3", title3);
  bindChild("title4", title4);
  bindChild("title5", title5);
  bindChild("mc1", mc1);
  bindChild("mc2", mc2);
  bindChild("mc3", mc3);
  bindChild("mc4", mc4);
  bindChild("mc5", mc5);
  bindChild("mc6", mc6);
  bindChild("mc7", mc7);
  bindChild("mc8", mc8);
  bindChild("mc9", mc9);
  bindChild("checkqual", checkqual);
  addFrameScript(0, &MenuBox_1copy_21::frame1);
  addFrameScript(1, &MenuBox_1copy_21::frame2);
}

void MenuBox_1copy_21::frame1() {
  box::hide(*this);
}

void MenuBox_1copy_21::frame2() {
  auto main = hub(*this);
  box::caption(need(title1, *this, "title1").vars(), main->text(1), 4);
  box::caption(need(title2, *this, "title2").vars(), main->text(2));
  box::caption(need(title3, *this, "title3").vars(), main->text(3));
  box::caption(need(title4, *this, "title4").vars(), main->text(4));
  box::caption(need(title5, *this, "title5").vars(), main->text(123));
  box::caption(need(mc3, *this, "mc3").vars(), main->text(5));
  box::caption(need(mc4, *this, "mc4").vars(), main->text(6));
  box::caption(need(mc5, *this, "mc5").vars(), main->text(7));
  box::caption(need(mc6, *this, "mc6").vars(), main->text(8));
  need(mc8, *this, "mc8").vars().iconn = 7;
  need(mc9, *this, "mc9").vars().iconn = 46 + main->vibrationOn;
  // Without a device that vibrates (or before the first vibration asked) there is no switch.
  if (main->vibrationSupported == 1) {
    title5->setVisible(false);
    mc9->setVisible(false);
  }
  box::open(*this);
}

void MenuBox_1copy_21::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  bool vibrationTapped = box::clicked(mc9, *this, "mc9");
  restVibrationSwitch(*mc9, *main);
  if (box::clicked(mc3, *this, "mc3")) main->st_qual = 0;
  if (box::clicked(mc4, *this, "mc4")) main->st_qual = 1;
  if (box::clicked(mc5, *this, "mc5")) main->st_qual = 2;
  if (box::clicked(mc6, *this, "mc6")) main->st_qual = 3;
  need(checkqual, *this, "checkqual").gotoAndStop(main->st_qual + 1);
  if (box::clicked(mc1, *this, "mc1")) main->noMuz = toggled(main->noMuz);
  if (box::clicked(mc2, *this, "mc2")) main->noSfx = toggled(main->noSfx);
  mc1->vars().iconn = main->noMuz + 2;
  mc2->vars().iconn = main->noSfx + 4;
  need(mc7, *this, "mc7").vars().iconn = main->langue + 10;
  if (box::clicked(mc7, *this, "mc7")) menu->gotoAndStop(4);
  if (box::clicked(mc8, *this, "mc8")) menu->gotoAndStop(2);
  if (vibrationTapped) toggleVibration(*main);
}

// The vibration prompt.

MenuBox_6copy13_121::MenuBox_6copy13_121() {
  bindChild("title1", title1);
  bindChild("mc1", mc1);
  bindChild("mc2", mc2);
  addFrameScript(0, &MenuBox_6copy13_121::frame1);
  addFrameScript(1, &MenuBox_6copy13_121::frame2);
}

void MenuBox_6copy13_121::frame1() {
  box::hide(*this);
}

void MenuBox_6copy13_121::frame2() {
  auto main = hub(*this);
  box::caption(need(title1, *this, "title1").vars(), main->text(123), 4);
  need(mc1, *this, "mc1").vars().iconn = 2;
  need(mc2, *this, "mc2").vars().iconn = 46 + main->vibrationOn;
  setVisible(true);
  box::open(*this);
}

// Leaves the box's visibility as it is.
void MenuBox_6copy13_121::prog() {
  if (!stage()) {
    allVars.reset();
    removeEventListener(rt::Event::ENTER_FRAME, this, &MenuBox_6copy13_121::prog);
    return;
  }
  auto main = hub(*this);
  bool vibrationTapped = box::clicked(mc2, *this, "mc2");
  restVibrationSwitch(*mc2, *main);
  if (vibrationTapped) toggleVibration(*main);
  if (box::clicked(mc1, *this, "mc1")) {
    rt::SoundMixer::stopAll();
    playEffect(*main, 112);
    main->gotoLoadingGameplay();
  }
}

}  // namespace shell
