#include "shell/VornakMc_2_12.h"

#include "runtime/core/ScriptAbort.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"

namespace shell {

VornakMc_2_12::VornakMc_2_12() {
  bindChild("bt", bt);
  bindChild("boxx", boxx);
  addFrameScript(0, &VornakMc_2_12::frame1);
  addFrameScript(48, &VornakMc_2_12::frame49);
  addFrameScript(257, &VornakMc_2_12::frame258);
}

void VornakMc_2_12::frame1() {
  setVisible(false);
  rt::Stage& stage = stageOf(*this);
  setX(stage.stageWidth() * 0.5);
  setY(stage.stageHeight() * 0.5);
  if (!bt) throw rt::ScriptAbort(rt::describe(*this) + " has no child \"bt\"");
  bt->addEventListener(rt::MouseEvent::CLICK, this, &VornakMc_2_12::clicked);
}

void VornakMc_2_12::frame49() {
  auto main = hub(*this);
  main->vibrateTimer = 1500;
  main->vibrateGo();
  setVisible(true);
}

void VornakMc_2_12::frame258() {
  hub(*this)->play();
  stop();
}

void VornakMc_2_12::clicked(rt::Event&) {
  rt::SoundMixer::stopAll();
  hub(*this)->play();
}

}  // namespace shell
