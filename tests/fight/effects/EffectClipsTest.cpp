#include <gtest/gtest.h>

#include <vector>

#include "fight/effects/StarsFloatingMc_6_208.h"
#include "fight/effects/Symbol119_362.h"
#include "fight/effects/Symbol129_390.h"
#include "fight/effects/Symbol182_235.h"
#include "fight/effects/Symbol58_122.h"
#include "runtime/device/DeviceRequest.h"
#include "runtime/random/Random.h"
#include "tests/fight/effects/EffectClipSupport.h"
#include "tests/fight/enemy/EnemyFight.h"

namespace {

int vibrationsOf(zt::GameHarness& game, double ms) {
  int n = 0;
  for (const auto& r : game.vibration().requests(rt::DeviceRequest::Kind::vibrate))
    n += r.durationMs == ms;
  return n;
}

// The buzzing clip never stops: every pass through its frame 4 asks for 150 ms of vibration.
TEST(EffectClips, TheBuzzingClipVibratesOnEachPassThroughFrame4) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  hub.vibrationOn = 2;
  auto buzz = zt::mount<fight::Symbol58_122>(game, hub, 0, 0);
  game.step(2);
  EXPECT_EQ(vibrationsOf(game, 150), 0);
  game.step();
  EXPECT_EQ(buzz->currentFrame(), 4);
  EXPECT_EQ(hub.vibrateTimer, 150);
  EXPECT_EQ(vibrationsOf(game, 150), 1);
  game.step(buzz->totalFrames());
  EXPECT_EQ(vibrationsOf(game, 150), 2);
}

// The one-shot clip rests silent on frame 1; played, it sounds effect 120 on entering frame 3
// and rests on frame 78.
TEST(EffectClips, TheOneShotClipSoundsOnFrame3AndRestsOn78) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto shot = zt::mount<fight::Symbol129_390>(game, hub, 0, 0);
  game.step(5);
  EXPECT_EQ(shot->currentFrame(), 1);
  EXPECT_EQ(zt::effectsPlayed(game, 120), 0);
  game.script([&] { shot->gotoAndPlay(2); });
  game.step();
  EXPECT_EQ(zt::effectsPlayed(game, 120), 1);
  game.step(100);
  EXPECT_EQ(shot->currentFrame(), 78);
  EXPECT_FALSE(shot->isPlaying());
  EXPECT_EQ(zt::effectsPlayed(game, 120), 1);
}

// The turned piece takes a new turn of 0 up to 360 degrees each time it enters frame 3.
TEST(EffectClips, TheTurnedPieceTurnsOnEnteringFrame3) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.runtime().random().script({0.25, 0.75});
  auto piece = zt::mount<fight::Symbol182_235>(game, hub, 0, 0);
  game.step(2);
  EXPECT_EQ(piece->currentFrame(), 3);
  EXPECT_EQ(piece->rotation(), 90);
  game.step(piece->totalFrames());
  EXPECT_EQ(piece->rotation(), -90);  // 270
}

// The random-look piece stops on frame roll(3): 1 to 4, the ends half as likely.
TEST(EffectClips, TheRandomLookPieceStopsOnFrameRoll3) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  struct Case {
    double draw;
    int frame;
  };
  for (Case c : {Case{0, 1}, Case{0.16, 1}, Case{0.17, 2}, Case{0.49, 2}, Case{0.5, 3},
                 Case{0.83, 3}, Case{0.84, 4}, Case{0.999, 4}}) {
    SCOPED_TRACE(c.draw);
    game.runtime().random().script({c.draw});
    auto piece = zt::mount<fight::Symbol119_362>(game, hub, 0, 0);
    game.step(3);
    EXPECT_EQ(piece->currentFrame(), c.frame);
    EXPECT_FALSE(piece->isPlaying());
  }
}

// The floating stars start their three stars 26 frames apart and keep playing.
TEST(EffectClips, TheFloatingStarsRun26FramesApart) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  auto stars = zt::mount<fight::StarsFloatingMc_6_208>(game, hub, 0, 0);
  EXPECT_EQ(stars->mc[0]->currentFrame(), 26);
  EXPECT_EQ(stars->mc[1]->currentFrame(), 52);
  EXPECT_EQ(stars->mc[2]->currentFrame(), 78);
  game.step(2);
  EXPECT_EQ(stars->mc[0]->currentFrame(), 28);
  EXPECT_EQ(stars->mc[2]->currentFrame(), 80);
}

}  // namespace
