/*
 * Listens on the native application from frame 1. On deactivation it sets mobileAppOn to 1 and the
 * global volume to 0. On activation it sets mobileAppOn back to 2, restores full volume and keeps
 * the device awake.
 */
#include "shell/device/NattiveApplication_1.h"

#include "runtime/app/NativeApplication.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/MainTimeline.h"

namespace shell {

NattiveApplication_1::NattiveApplication_1() {
  frameScript(1, &NattiveApplication_1::frame1);
}

void NattiveApplication_1::frame1() {
  setVisible(false);
  // The application's listeners are weak: they do not keep this clip alive.
  auto& application = rt::NativeApplication::nativeApplication();
  application.addEventListener(rt::Event::ACTIVATE, this, &NattiveApplication_1::handleActivate);
  application.addEventListener(rt::Event::DEACTIVATE, this,
                               &NattiveApplication_1::handleDeactivate);
}

void NattiveApplication_1::handleActivate(rt::Event&) {
  // mobileAppOn follows the flag rule: 2 in the foreground, 1 in the background.
  hub(*this)->mobileAppOn = 2;
  rt::SoundMixer::setSoundTransform({1, 0});
  // Keep-awake is requested again on each activation.
  rt::NativeApplication::nativeApplication().setSystemIdleMode(rt::SystemIdleMode::KEEP_AWAKE);
}

void NattiveApplication_1::handleDeactivate(rt::Event&) {
  hub(*this)->mobileAppOn = 1;
  rt::SoundMixer::setSoundTransform({0, 0});
}

}  // namespace shell
