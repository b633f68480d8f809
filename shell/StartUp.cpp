// The start-up frames of the main timeline: settings, tracker, shared object, text table.
#include <exception>

#include "analytics/AnalyticsTracker.h"
#include "runtime/core/Trace.h"
#include "runtime/device/Devices.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/storage/SharedObject.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"

namespace shell {

namespace {

// The start-up tracker; analytics never stops the start-up (no factory, or one that fails, is
// logged and the game goes on without a tracker).
std::shared_ptr<wa::AnalyticsTracker> makeTracker(rt::DisplayObject& display) {
  const GameSettings& settings = gameSettings();
  if (!settings.trackerFactory) {
    rt::warnLog("analytics is not available: no page views are reported");
    return nullptr;
  }
  try {
    return settings.trackerFactory(display, settings.analyticsAccount, "AS3",
                                   settings.analyticsVisualDebug);
  } catch (const std::exception& e) {
    rt::warnLog(std::string("analytics tracker could not be built: ") + e.what());
  }
  return nullptr;
}

}  // namespace

void MainTimeline::frame1() {
  tracker = makeTracker(*this);
  if (tracker) {
    try {
      tracker->trackPageview("/GameLoaded");
    } catch (const std::exception& e) {
      rt::warnLog(std::string("analytics page view failed: ") + e.what());
    }
  }
  mobileAppOn = 2;
  rt::Advertising& ads = rt::advertising();
  if (ads.isSupported()) {
    ads.initialise(gameSettings().advertisingUnit);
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
  langue = 1;
  user = rt::SharedObject::getLocal("Zindrel_001");
  stageOf(*this).setQuality("high");
  rt::SoundMixer::setSoundTransform({1, 0});
  vibrateTimer = 50;
  vibrationOn = 1;
  vibrationSupported = 1;
  loadVibrationOn();
}

void MainTimeline::frame3() {
  auto loaded = TextTable::load();
  if (!loaded.table) {
    rt::errorLog("text table not loaded: " + loaded.error);
    return;
  }
  texts_ = std::move(*loaded.table);
}

void MainTimeline::frame19() {
  stop();
}

}  // namespace shell
