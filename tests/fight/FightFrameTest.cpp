#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fight/FightHub.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/game/FightSupport.h"

namespace {

// ---- Pause rule ----

// Untouched from the start: 150 frames count down, the 151st freezes into the pause box. After
// the box resumed the fight, 10 frames without a touch, and the 11th freezes.
TEST(PauseRule, UntouchedTheFightFreezesOnThe151stFrameThenOnThe11th) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  game.step(150);
  EXPECT_EQ(hub.pausedd, 1);
  EXPECT_EQ(hub.pauseReleaseTimer, 0);
  game.step();
  EXPECT_EQ(hub.pausedd, 2);
  EXPECT_EQ(zt::overlay(game).panell->currentFrame(), 2);

  ASSERT_TRUE(zt::resumeFromPause(game));
  game.step(2);
  EXPECT_EQ(zt::overlay(game).panell->currentFrame(), 1);
  zt::liftFinger(game);
  game.step(10);
  EXPECT_EQ(hub.pausedd, 1);
  game.step();
  EXPECT_EQ(hub.pausedd, 2);
}

// A touch shortens the first countdown only once `lieux` has reached its frame 150.
TEST(PauseRule, HoldingFromTheStartKeeps150UntilLieuxReachesFrame150) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  zt::holdFinger(game, 500, 300);
  auto& lieux = *zt::overlay(game).lieux;
  ASSERT_TRUE(game.stepUntil([&] { return lieux.currentFrame() == 149; }, 200));
  EXPECT_EQ(hub.pauseReleaseTimer, 150);
  game.step();
  EXPECT_EQ(lieux.currentFrame(), 150);
  EXPECT_EQ(hub.pauseReleaseTimer, 10);
  zt::liftFinger(game);
  game.step(10);
  EXPECT_EQ(hub.pausedd, 1);
  game.step();
  EXPECT_EQ(hub.pausedd, 2);
}

TEST(PauseRule, NeitherTheClosingSequenceNorAShownHintPauses) {
  {
    SCOPED_TRACE("level 8");
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 8);
    game.step(400);
    EXPECT_EQ(hub.pausedd, 1);
    EXPECT_EQ(hub.canPaused, 1);
  }
  {
    SCOPED_TRACE("a hint on screen");
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 3);
    game.script([&] { zt::overlay(game).tuto->gotoAndStop(11); });
    game.step(400);
    EXPECT_EQ(hub.pausedd, 1);
    EXPECT_EQ(hub.pauseReleaseTimer, 10);
  }
}

// ---- Game over ----

// With act 3 the dead page shows for 151 running frames, then the sub menu's "You're dead".
TEST(GameOver, TheDeadPageShows151RunningFramesThenTheSubMenu) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 2);
  zt::holdFinger(game);
  game.step(5);
  game.script([&] { hub.act = 3; });

  // Frozen frames do not count.
  game.script([&] { hub.pausedd = 2; });
  game.step(30);
  EXPECT_EQ(hub.gameOverTimer, 150);
  game.script([&] { hub.pausedd = 1; });

  game.step(150);
  EXPECT_EQ(hub.gotoPlace, 4);
  EXPECT_EQ(zt::overlay(game).panell->currentFrame(), 50);
  EXPECT_EQ(hub.gameOverTimer, 0);
  game.step();
  EXPECT_EQ(hub.gotoPlace, 2);
  EXPECT_EQ(hub.fromLoose, 2);  // the sub menu saw fromWin 3
  EXPECT_EQ(hub.submenuu->currentFrame(), 7);
  EXPECT_FALSE(hub.hasListener(rt::Event::ENTER_FRAME, &hub, &shell::MainTimeline::gameplay));
  EXPECT_TRUE(game.warningLines().empty());
}

// ---- Camera, shake, clamp ----

// The world leans up to 40 units away from the pointer, the sky up to 20.
TEST(Camera, WorldAndSkyEaseTowardThePointersTargets) {
  struct Case {
    double x, y, world, sky;
  };
  const std::vector<Case> cases = {{800, 480, -40, -20}, {0, 0, 40, 20}, {400, 240, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer at " << c.x << ", " << c.y);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 1);
    zt::holdFinger(game, c.x, c.y);
    game.step();
    EXPECT_DOUBLE_EQ(hub.cnt->x(), c.world * 0.1);  // a tenth of the way each frame
    EXPECT_DOUBLE_EQ(hub.sky->y(), c.sky * 0.1);
    game.step(120);
    EXPECT_NEAR(hub.cnt->x(), c.world, 1e-3);
    EXPECT_NEAR(hub.cnt->y(), c.world, 1e-3);
    EXPECT_NEAR(hub.sky->x(), c.sky, 1e-3);
    EXPECT_NEAR(hub.sky->y(), c.sky, 1e-3);
  }
}

// A shake of 30: five vibrations of 25 ms (30 down to 26), none at 25, over after 30 frames.
TEST(Camera, AShakeOf30VibratesFiveTimes) {
  zt::GameOptions options;
  options.random = {0.75, 0.75, 0.75, 0.75};
  zt::GameHarness game(options);
  auto& hub = zt::startFight(game, 1);
  hub.vibrationOn = 2;
  zt::holdFinger(game, 400, 240);
  game.step();
  game.script([&] { hub.shake = 30; });
  game.step();
  // The camera's target is 0; the shake adds random x 30 - 15 to the world, x 15 - 7.5 to the sky.
  EXPECT_DOUBLE_EQ(hub.cnt->x(), 7.5);
  EXPECT_DOUBLE_EQ(hub.sky->y(), 3.75);
  EXPECT_EQ(hub.shake, 29);
  game.step(29);
  EXPECT_EQ(hub.shake, 0);
  EXPECT_EQ(zt::vibrationsOf(game, 25), 5);
  EXPECT_EQ(hub.vibrateTimer, 25);
}

TEST(Camera, TheClampKeepsTheWorldWithin50) {
  zt::GameOptions options;
  options.random = std::vector<double>(40, 0.999);
  zt::GameHarness game(options);
  auto& hub = zt::startFight(game, 1);
  zt::holdFinger(game, 400, 240);
  game.script([&] { hub.shake = 200; });
  game.step();
  EXPECT_EQ(hub.cnt->x(), 50);
  EXPECT_EQ(hub.cnt->y(), 50);
  game.script([&] {
    hub.shake = 0;
    hub.cnt->setX(-300);
  });
  game.step();
  EXPECT_EQ(hub.cnt->x(), -50);
}

// The view edges follow the container as the previous frame left it.
TEST(Camera, ViewEdgesComeFromTheContainer) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 1);
  zt::holdFinger(game, 400, 240);
  game.script([&] {
    hub.cnt->setX(-30);
    hub.cnt->setY(12);
  });
  game.step();
  EXPECT_EQ(hub.cntLimit_Left, 30);
  EXPECT_EQ(hub.cntLimit_Right, 830);
  EXPECT_EQ(hub.cntLimit_Up, -12);
}

// ---- Music, volumes, quality ----

TEST(FightSound, AFrozenFightPlaysAtATenthAndMutedMusicAtZero) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 3);
  game.step(2);
  EXPECT_EQ(hub.muzsfx->music->currentFrame(), 5);  // track 2 from frame 4, resting on 5
  EXPECT_DOUBLE_EQ(rt::SoundMixer::soundTransform().volume, 1);
  game.script([&] { hub.pausedd = 2; });
  game.step();
  EXPECT_DOUBLE_EQ(rt::SoundMixer::soundTransform().volume, 0.1);
  EXPECT_EQ(hub.muzsfx->music->currentFrame(), 5);  // the track plays on

  game.script([&] {
    hub.pausedd = 1;
    hub.noMuz = 2;
  });
  game.step();
  EXPECT_EQ(hub.muzsfx->music_transform->volume, 0);
  EXPECT_EQ(hub.muzsfx->sfx_transform->volume, 1);
}

TEST(FightSound, TheStageQualityFollowsTheSetting) {
  struct Case {
    double st_qual;
    const char* quality;
  };
  const std::vector<Case> cases = {{1, "low"}, {2, "medium"}, {3, "high"}, {7, "best"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.st_qual);
    zt::GameHarness game;
    auto& hub = zt::startFight(game, 1);
    game.script([&] {
      hub.st_qual = c.st_qual;
      hub.stage()->setQuality("best");
    });
    game.step();
    EXPECT_EQ(hub.stage()->quality(), c.quality);
  }
}

// With Auto the frame-rate probe's choice stands once it has made one (it has waited its 150
// frames since the start; 60 frames a second of virtual time: high), where the fight alone
// would set medium every frame.
TEST(FightSound, WithAutoTheProbesChoiceStands) {
  zt::GameHarness game;
  auto& hub = zt::startFight(game, 8);
  game.script([&] {
    hub.st_qual = 0;
    hub.stage()->setQuality("low");
  });
  game.step(3);
  EXPECT_EQ(hub.stage()->quality(), "high");
}

}  // namespace
