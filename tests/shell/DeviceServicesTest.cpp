/*
 * Drives the device side of the game shell through a game harness: interstitial ad requests by ad
 * type, vibration by device support and the player's setting, sound and idle mode across
 * background and foreground, and the frame-rate probe that sets stage quality. Every case builds
 * its own harness, so no state carries between cases. The probe tests turn off per-tick time, so a
 * measuring window lasts exactly the frames stepped plus the one advanced second. `settle` must
 * come before `measure`, because the probe waits 150 frames before its first window closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/app/NativeApplication.h"
#include "runtime/core/Number.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "tests/support/game/GameHarness.h"

namespace {

using Kind = rt::DeviceRequest::Kind;

TEST(DeviceServices, InterstitialRequestsByAdType) {
  struct Case {
    double type;
    bool requested;
  };
  // Only ad types 1 and 2 request an interstitial here; 0, 3, the fraction 1.5 and NaN all request
  // nothing.
  for (const Case& c : std::vector<Case>{
           {1, true}, {2, true}, {0, false}, {3, false}, {1.5, false}, {rt::NaN, false}}) {
    SCOPED_TRACE(c.type);
    zt::GameHarness game;
    auto& hub = game.start();
    // Clearing drops whatever start-up requested, so the requests read afterwards come from
    // `adMobileGO` alone.
    game.advertising().clear();
    hub.mobileAdType = c.type;
    game.script([&] { hub.adMobileGO(); });
    auto requests = game.advertising().requests(Kind::loadInterstitial);
    if (!c.requested) {
      EXPECT_TRUE(requests.empty());
      continue;
    }
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].unitId, shell::gameSettings().advertisingUnit);
    EXPECT_TRUE(requests[0].showWhenLoaded);
    EXPECT_TRUE(requests[0].carriedOut);
  }
}

TEST(DeviceServices, VibrationBySupportAndConsent) {
  struct Case {
    bool supported;
    double vibrationOn;
    double expectSupported;
    bool vibrates;
  };
  // In these cases `vibrateGo` sets `vibrationSupported` to 2 on a supporting device and to 1
  // otherwise, whatever `vibrationOn` is. It vibrates, for the 25 set in `vibrateTimer`, only when
  // the device supports it and `vibrationOn` is 2.
  for (const Case& c : std::vector<Case>{
           {true, 2, 2, true}, {true, 1, 2, false}, {false, 2, 1, false}, {false, 1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.supported) + " " + std::to_string(c.vibrationOn));
    zt::GameOptions options;
    options.vibrationSupported = c.supported;
    zt::GameHarness game(options);
    auto& hub = game.start();
    hub.vibrationOn = c.vibrationOn;
    hub.vibrateTimer = 25;
    game.script([&] { hub.vibrateGo(); });
    EXPECT_EQ(hub.vibrationSupported, c.expectSupported);
    EXPECT_EQ(game.vibration().vibrations(),
              c.vibrates ? std::vector<double>{25} : std::vector<double>{});
    // `vibe` is set exactly when a vibration was made.
    EXPECT_EQ(hub.vibe != nullptr, c.vibrates);
  }
}

// Each caller sets its own duration: a short vibration after a long one lasts 1 ms.
TEST(DeviceServices, EachVibrationHasTheDurationItsCallerSet) {
  zt::GameHarness game;
  auto& hub = game.start();
  hub.vibrationOn = 2;
  game.script([&] {
    hub.vibrateTimer = 1500;
    hub.vibrateGo();
    hub.vibrateTimer = 1;
    hub.vibrateGo();
  });
  EXPECT_EQ(game.vibration().vibrations(), (std::vector<double>{1500, 1}));
}

TEST(DeviceServices, BackgroundAndForeground) {
  zt::GameHarness game;
  auto& hub = game.start();
  game.step();
  auto& application = game.runtime().application();
  // The queued deactivation takes effect on the next step. In the background `mobileAppOn` is 1,
  // the volume is 0 and the idle mode is normal. Activation brings back 2, volume 1, pan 0 and
  // keep-awake.
  application.queueDeactivate();
  game.step();
  EXPECT_EQ(hub.mobileAppOn, 1);
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0);
  EXPECT_EQ(application.systemIdleMode(), rt::SystemIdleMode::NORMAL);
  application.queueActivate();
  game.step();
  EXPECT_EQ(hub.mobileAppOn, 2);
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
  EXPECT_EQ(rt::SoundMixer::soundTransform().pan, 0);
  EXPECT_EQ(application.systemIdleMode(), rt::SystemIdleMode::KEEP_AWAKE);
}

zt::GameOptions manualTime() {
  zt::GameOptions o;
  // With per-tick time off, the clock moves only through `advanceTime`, so each test sets a
  // window's length itself.
  o.timePerTick = false;
  return o;
}

shell::FpsRate_Mc_299& probe(zt::GameHarness& game) {
  return *game.hub().fpsrate;
}

// Starts the game and waits out the probe's 150 frames, closing its first window.
void settle(zt::GameHarness& game, double st_qual) {
  game.start();
  // `st_qual` is set before the probe's 150 frames run out, so its first decision already sees the
  // setting.
  game.hub().st_qual = st_qual;
  game.step(150);
  game.advanceTime(1000);
  game.step();
  ASSERT_EQ(probe(game).timerTakingEffect, 0);
}

// One window of `rate` frames over exactly one second.
void measure(zt::GameHarness& game, int rate) {
  // Rate minus one steps, then one second, then one more step make `rate` frames in 1000 ms. For
  // 43, that is 42 steps, the advance and a last step, giving `framerate` 43.
  game.step(rate - 1);
  game.advanceTime(1000);
  game.step();
  ASSERT_EQ(probe(game).framerate, rate);
}

TEST(FrameRateProbe, QualityFromTheMeasuredRateOnlyUnderAuto) {
  struct Case {
    int rate;
    double st_qual;
    const char* quality;
  };
  // Under `st_qual` 0, 43 fps or more gives high, 38 to 42 gives medium and 37 or less gives low.
  // Any other setting leaves the "best" set below untouched.
  for (const Case& c : std::vector<Case>{{60, 0, "high"},
                                         {43, 0, "high"},
                                         {42, 0, "medium"},
                                         {38, 0, "medium"},
                                         {37, 0, "low"},
                                         {20, 0, "low"},
                                         {20, 1, "best"},
                                         {60, 2, "best"},
                                         {20, 3, "best"}}) {
    SCOPED_TRACE(std::to_string(c.rate) + " at st_qual " + std::to_string(c.st_qual));
    zt::GameHarness game(manualTime());
    settle(game, c.st_qual);
    game.player().stage()->setQuality("best");
    measure(game, c.rate);
    EXPECT_EQ(game.player().stage()->quality(), c.quality);
  }
}

TEST(FrameRateProbe, LeavesTheQualityAloneWhileItWaits) {
  zt::GameHarness game;
  auto& hub = game.start();
  hub.st_qual = 0;
  game.player().stage()->setQuality("low");
  for (int i = 0; i < 150; ++i) {
    game.step();
    ASSERT_EQ(game.player().stage()->quality(), "low") << "probe frame " << i + 1;
  }
  // With the default per-tick time the probe measures 60 fps, but it picks no quality until the
  // next frame applies "high".
  EXPECT_EQ(probe(game).framerate, 60);
  EXPECT_FALSE(probe(game).autoQuality());
  game.step();
  EXPECT_EQ(game.player().stage()->quality(), "high");
  EXPECT_EQ(probe(game).autoQuality(), "high");
}

}  // namespace

namespace {

// The places set the quality from st_qual every frame; under Auto the probe's choice wins over
// the places' "medium" once the probe has waited.
TEST(QualitySetting, PlacesFollowTheSettingAndAutoTakesTheProbe) {
  struct Case {
    double st_qual;
    const char* quality;
  };
  // The places map 1 to low, 2 to medium, 3 to high, and 4 or NaN to best. Under 0 they take the
  // probe's "high", because the probe has already waited by the main menu.
  for (const Case& c : std::vector<Case>{
           {0, "high"}, {1, "low"}, {2, "medium"}, {3, "high"}, {4, "best"}, {rt::NaN, "best"}}) {
    SCOPED_TRACE(c.st_qual);
    zt::GameHarness game;
    auto& hub = game.startAtMainMenu();
    hub.st_qual = c.st_qual;
    game.player().stage()->setQuality("best");
    // The quality is checked on each of five frames, since the places set it again every frame.
    for (int i = 0; i < 5; ++i) {
      game.step();
      EXPECT_EQ(game.player().stage()->quality(), c.quality);
    }
  }
}

TEST(QualitySetting, AutoIsMediumWhileTheProbeWaits) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  hub.st_qual = 0;
  // After `frame1` the probe waits again: Auto stays "medium" through 100 frames and shows the
  // probe's "high" by frame 160.
  game.script([&] { hub.fpsrate->frame1(); });  // the probe starts measuring again
  game.step(100);
  EXPECT_EQ(game.player().stage()->quality(), "medium");
  game.step(60);
  EXPECT_EQ(game.player().stage()->quality(), "high");
}

}  // namespace
