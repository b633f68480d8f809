#include <gtest/gtest.h>

#include <vector>

#include "fight/Container_140.h"
#include "fight/effects/StarsFloatingMc_6_208.h"
#include "fight/effects/Symbol119_362.h"
#include "fight/effects/Symbol129_390.h"
#include "fight/effects/Symbol182_235.h"
#include "fight/effects/Symbol58_122.h"
#include "fight/enemy/Enemy_Mc.h"
#include "runtime/random/Random.h"
#include "tests/fight/effects/EffectClipSupport.h"
#include "tests/fight/enemy/EnemyFight.h"

namespace {

// The buzzing clip never stops: every pass through its frame 4 asks for 150 ms of vibration.
TEST(EffectClips, TheBuzzingClipVibratesOnEachPassThroughFrame4) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  hub.vibrationOn = 2;
  auto buzz = zt::mount<fight::Symbol58_122>(game, hub, 0, 0);
  game.step(2);
  EXPECT_EQ(zt::vibrationsOf(game, 150), 0);
  game.step();
  EXPECT_EQ(buzz->currentFrame(), 4);
  EXPECT_EQ(hub.vibrateTimer, 150);
  EXPECT_EQ(zt::vibrationsOf(game, 150), 1);
  game.step(buzz->totalFrames());
  EXPECT_EQ(zt::vibrationsOf(game, 150), 2);
}

// The dazed stars, once they have come to rest over a knocked-down enemy, circle its head in the
// pose it shows: lying (the knock-down's pose) or standing (a pose a level forces), facing
// either way.
TEST(DazedStars, CircleTheHeadOfAKnockedDownEnemyInAnyPose) {
  struct Case {
    const char* what;
    double customAnim;  // 0: the fight's own pose for a knock-down
    double scaleX;      // facing the finger, put on that side
  };
  const std::vector<Case> cases = {{"lying", 0, 1},
                                   {"lying, facing left", 0, -1},
                                   {"standing", 1, 1},
                                   {"standing, facing left", 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zt::GameHarness game;
    auto& hub = zt::freeFight(game, 1);
    auto& enemy = zt::enemy(game);
    game.script([&] {
      hub.knocked = 2;
      hub.customAnim = c.customAnim;
      zt::world(game).finger->setX(enemy.x() + 200 * c.scaleX);
    });
    zt::stepUntouched(game, 80);
    ASSERT_EQ(hub.knocked, 2);
    ASSERT_EQ(enemy.scaleX(), c.scaleX);
    rt::MovieClip& anims = *enemy.anims;
    auto pose =
        anims.child<rt::DisplayObjectContainer>("boxx_" + std::to_string(anims.currentFrame()));
    rt::Point head = pose->child<rt::DisplayObject>("tete")->localToGlobal({0, 0});
    rt::MovieClip& stars = *zt::world(game).stars;
    ASSERT_EQ(stars.currentFrame(), 2);
    rt::Bounds ring;
    stars.addBounds(stars.concatenatedMatrix(), ring);
    EXPECT_NEAR((ring.minX + ring.maxX) / 2, head.x, 12) << "pose " << anims.currentFrame();
    EXPECT_NEAR((ring.minY + ring.maxY) / 2, head.y, 20) << "pose " << anims.currentFrame();
  }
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
