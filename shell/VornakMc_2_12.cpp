/*
 * Binds the logo's frame scripts in the constructor. Frame 1 registers the click listener on bt,
 * so the button must be placed by then. Frame 258 and a click both restart the hub's timeline; the
 * click also stops all sound.
 */
#include "shell/VornakMc_2_12.h"

#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"

namespace shell {

VornakMc_2_12::VornakMc_2_12() {
  frameScript(1, &VornakMc_2_12::frame1);
  frameScript(49, &VornakMc_2_12::frame49);
  frameScript(258, &VornakMc_2_12::frame258);
}

void VornakMc_2_12::frame1() {
  setVisible(false);
  rt::Stage& stage = kit::stageOf(*this);
  setX(stage.stageWidth() * 0.5);
  setY(stage.stageHeight() * 0.5);
  bt->addEventListener(rt::MouseEvent::CLICK, this, &VornakMc_2_12::clicked);
}

void VornakMc_2_12::frame49() {
  auto main = hub(*this);
  // Set before vibrateGo, which reads vibrateTimer.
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
