#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/NativeApplication.h"
#include "runtime/es/Text.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/device/NattiveApplication_1.h"
#include "shell/sound/SoundRule.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/OfflineMix.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/GameHarness.h"

namespace {

using Record = rt::RecordingSoundBackend::Record;

std::vector<const Record*> started(zt::GameHarness& game, const std::string& id) {
  std::vector<const Record*> found;
  for (const auto& r : game.sounds().records())
    if (r.sound.id == id) found.push_back(&r);
  return found;
}

const Record* latest(zt::GameHarness& game, const std::string& id) {
  auto found = started(game, id);
  return found.empty() ? nullptr : found.back();
}

// Every place starts the current track afresh, at half volume.
TEST(Sound, EachPlaceRestartsTheCurrentTrack) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.step();
  ASSERT_EQ(started(game, "music_8").size(), 1u);
  EXPECT_EQ(latest(game, "music_8")->sound.volume, 0.5);
  EXPECT_EQ(hub.muzsfx->music->currentFrame(), 17);
  game.step(30);
  EXPECT_EQ(started(game, "music_8").size(), 1u);

  game.script([&] { hub.gotoSubMenu(); });
  game.step(2);
  auto runs = started(game, "music_8");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_GE(runs[0]->stopTick, 0);
  EXPECT_FALSE(runs[0]->ended);
  EXPECT_LT(runs[1]->stopTick, 0);
}

// After a win: the jingle (track 7) at once, track 12 from the 244th frame of the sub menu,
// never restarted afterwards.
TEST(Sound, WinJingleSwitchesToTrackTwelveOnce) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  hub.fromWin = 2;
  hub.lvl = 2;
  game.script([&] { hub.gotoSubMenu(); });
  long entered = game.player().tickCount();
  game.step();
  ASSERT_EQ(started(game, "music_7").size(), 1u);
  game.step(242);
  EXPECT_TRUE(started(game, "music_12").empty());
  EXPECT_EQ(hub.music, 7);
  game.step();
  ASSERT_EQ(started(game, "music_12").size(), 1u);
  EXPECT_EQ(latest(game, "music_12")->sound.startTick, entered + 244);
  EXPECT_EQ(hub.music, 12);
  game.step(400);
  EXPECT_EQ(started(game, "music_12").size(), 1u);
  EXPECT_EQ(hub.allVars->get("timerMuzWin").asNumber(), 0);
}

// Music 0.5 and effects 1, each 0 while muted or while the application is in the background;
// a running track follows the switches at the next frame.
TEST(Sound, MusicAndEffectVolumes) {
  struct Case {
    const char* name;
    double noMuz, noSfx;
    bool background;
    double music, effect;
  };
  const std::vector<Case> cases = {
      {"all on", 1, 1, false, 0.5, 1},        {"music muted", 2, 1, false, 0, 1},
      {"effects muted", 1, 2, false, 0.5, 0}, {"both muted", 2, 2, false, 0, 0},
      {"background", 1, 1, true, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto& hub = game.startAtMainMenu();
    game.step();
    hub.noMuz = c.noMuz;
    hub.noSfx = c.noSfx;
    if (c.background) game.runtime().application().queueDeactivate();
    game.step();
    EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
    EXPECT_EQ(latest(game, "music_8")->sound.volume, c.music);
    game.script([&] { shell::playEffect(hub, 112); });
    game.step();
    ASSERT_NE(latest(game, "sfx_112"), nullptr);
    EXPECT_EQ(latest(game, "sfx_112")->sound.volume, c.effect);

    hub.noMuz = 1;
    hub.noSfx = 1;
    if (c.background) game.runtime().application().queueActivate();
    game.step();
    EXPECT_EQ(latest(game, "music_8")->sound.volume, 0.5);
    EXPECT_EQ(started(game, "music_8").size(), 1u);
  }
}

// While in the background the global volume drops to 0 at once; the place handler restores it
// on the same frame, keeping music and effects silent.
TEST(Sound, GoingToTheBackgroundSilencesAtOnce) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.step();
  game.script([&] {
    rt::Event deactivate(rt::Event::DEACTIVATE);
    hub.natapp->handleDeactivate(deactivate);
  });
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0);
  EXPECT_EQ(hub.mobileAppOn, 1);
  game.step();
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 1);
  EXPECT_EQ(hub.muzsfx->music_transform->volume, 0);
  EXPECT_EQ(hub.muzsfx->sfx_transform->volume, 0);
}

// An effect plays into the next frame and stops there; the run 164..202 plays through to 203,
// passing frame 202, whose effect (level 1's) sounds on the way.
TEST(Sound, EffectsStopOnTheFollowingFrame) {
  struct Case {
    double effect;
    int restsOn;
    std::vector<std::string> sounds;
  };
  for (const Case& c : std::vector<Case>{{112, 113, {"sfx_112"}},
                                         {2, 3, {"sfx_2"}},
                                         {266, 267, {"sfx_266"}},
                                         {164, 203, {"sfx_164", "sfx_202"}},
                                         {170, 203, {"sfx_202"}},
                                         {200, 203, {"sfx_202"}},
                                         {202, 203, {"sfx_202"}}}) {
    SCOPED_TRACE(c.effect);
    zt::GameHarness game;
    auto& hub = game.startAtMainMenu();
    game.step();
    game.sounds().clear();
    game.script([&] { shell::playEffect(hub, c.effect); });
    game.step(60);
    EXPECT_EQ(hub.muzsfx->sfx->currentFrame(), c.restsOn);
    EXPECT_FALSE(hub.muzsfx->sfx->isPlaying());
    std::vector<std::string> ids;
    for (const auto& r : game.sounds().records()) ids.push_back(r.sound.id);
    EXPECT_EQ(ids, c.sounds);
  }
}

// A track is started once: a clip resting on its two frames is never restarted.
TEST(Sound, MusicClipStopsOnTheFrameAfterEachTrack) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.step();
  for (double track = 1; track <= 13; ++track) {
    SCOPED_TRACE(track);
    hub.music = track;
    game.step(3);
    EXPECT_EQ(hub.muzsfx->music->currentFrame(), 2 * track + 1);
    EXPECT_FALSE(hub.muzsfx->music->isPlaying());
    EXPECT_EQ(started(game, "music_" + rt::es::numberToString(track)).size(), track == 8 ? 2u : 1u);
  }
}

}  // namespace

namespace {

// A level-2 fight's sound as the window plays it, rendered offline: its track alone, then under
// bursts of the game's loudest effects together. The mix keeps 1 dB of headroom through the
// limiter, the track carries no offset, and the music's voices and the effects sit apart in the
// stereo field while every sound transform keeps pan 0.
TEST(Sound, AFightsMixHasHeadroomNoOffsetAndAStereoField) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);  // track 3
  auto mix = std::make_shared<zt::OfflineMix>(22050);
  game.runtime().service<rt::SoundSystem>().setBackend(mix);
  auto run = [&](int ticks, const std::function<void(int)>& each) {
    for (int t = 0; t < ticks; ++t) {
      game.script([&] { each(t); });
      game.step();
      mix->tick();
      ASSERT_EQ(rt::SoundMixer::soundTransform().pan, 0);
      ASSERT_EQ(hub.sounds().music->soundTransform().pan, 0);
      ASSERT_EQ(hub.sounds().sfx->soundTransform().pan, 0);
    }
  };
  run(120, [](int) {});
  const std::size_t effectsFrom = mix->left().size();
  const int loudest[] = {14, 32, 34, 36, 38, 48, 50, 52, 60, 78, 92, 122, 128};
  run(90, [&](int t) {
    if (t % 15 == 0)
      for (int effect : loudest) shell::playEffect(hub, effect);
  });

  // The track alone, after its first half second: no offset on either side, its voices apart.
  auto music = mix->figures(mix->rate() / 2, effectsFrom);
  EXPECT_GT(zt::dbfs(music.rms), -40);
  EXPECT_LT(std::abs(music.dcLeft), 2e-4);
  EXPECT_LT(std::abs(music.dcRight), 2e-4);
  EXPECT_GT(music.side, 0.05);
  auto loud = mix->figures(effectsFrom, mix->left().size());
  EXPECT_LE(zt::dbfs(loud.peak), -1.0);
  EXPECT_GT(zt::dbfs(loud.peak), -3.0);  // loud enough to reach the limiter
  EXPECT_GT(loud.side, 0.05);
}

}  // namespace
