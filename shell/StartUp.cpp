// The start-up frames of the main timeline: settings, tracker, shared object, text table.
#include "analytics/AnalyticsTracker.h"
#include "runtime/core/Trace.h"
#include "runtime/device/Devices.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/storage/SharedObject.h"
#include "shell/GameSettings.h"
#include "shell/ShellHub.h"
#include "shell/Trackers.h"

namespace shell {

void ShellHub::frame1() {
  const GameSettings& settings = gameSettings();
  // A missing or throwing factory leaves tracker null, and trackPage then reports nothing;
  // start-up goes on either way.
  tracker = makeTracker(*this, settings.analyticsAccount, settings.analyticsVisualDebug,
                        "analytics", "no page views are reported");
  trackPage(tracker.get(), "/GameLoaded", "analytics");
  mobileAppOn = 2;
  rt::Advertising& ads = rt::advertising();
  if (ads.isSupported()) {
    ads.initialise(settings.advertisingUnit);
  } else {
    rt::trace("Ads won't work on this platform!");
  }
  version = "v 1.0.2";
  st_qual = 1;
  st_volum = 100;
  mobile = 2;
  android = 1;
  noSfx = 1;
  noMuz = 1;
  setLangue(1);
  // The shared object is opened before loadVibrationOn below, which reads the stored switch
  // through store().
  user = rt::SharedObject::getLocal("Zindrel_001");
  kit::stageOf(*this).setQuality("high");
  rt::SoundMixer::setSoundTransform({1, 0});
  vibrateTimer = 50;
  // The default 1 (off) stays when nothing is stored; loadVibrationOn replaces it with a stored 1
  // or 2, or with 1 for any other stored value.
  vibrationOn = 1;
  vibrationSupported = 1;
  loadVibrationOn();
}

void ShellHub::frame3() {
  auto loaded = TextTable::load();
  // Without a table texts_ keeps its old contents, so txx ends any reader's call.
  if (!loaded.table) {
    rt::errorLog("text table not loaded: " + loaded.error);
    return;
  }
  texts_ = std::move(*loaded.table);
}

void ShellHub::frame19() {
  // The timeline waits here until the logo clip lets it play on.
  stop();
}

}  // namespace shell
