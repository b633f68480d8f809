#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levels/sol_5.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/Screenshots.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// Level 5 from the fight's first frame, played by the scripted player.
struct Level5Run {
  zt::GameHarness game;
  shell::MainTimeline& hub = zt::startFight(game, 5);
  std::shared_ptr<levels::sol_5> level = std::dynamic_pointer_cast<levels::sol_5>(hub.cnt->sol[4]);
  zt::ScriptedPlayer player{game};

  double stade() const { return level->allVars ? level->allVars->stade : -1; }
  // Plays until the level is at stade n; the running frames it took (the fight never freezes
  // under the player's held finger).
  long playUntilStade(double n, long limit = 5000) {
    long frames = 0;
    while (stade() != n && frames < limit && hub.gotoPlace == 4) {
      player.play();
      ++frames;
    }
    return frames;
  }
};

TEST(Level5, TheSetUpLiftsTheCeilingAndHidesTheMarker) {
  Level5Run run;
  ASSERT_TRUE(run.level);
  EXPECT_EQ(run.hub.limitOn_Up, 1);
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.hub.act, 0);
  EXPECT_EQ(run.hub.music, 10);  // the fight's own track until the hand-over
  EXPECT_EQ(run.level->allVars->balconTimer, 200);
}

// The introduction as a timeline: stade 2 in the 201st running frame, 3 and 4 100 frames later
// each (a stade's block runs in 101 frames, the first of them the frame it began); the walls stand
// until stade 3 and then scroll 50 a frame; the hand-over once the enemy has reached the shotgun.
TEST(Level5, TheIntroductionDropsTheEnemyAndHandsOverAtTheShotgun) {
  Level5Run run;
  const double wallY = run.level->wall[0]->y();
  EXPECT_EQ(run.playUntilStade(2), 201);
  EXPECT_EQ(run.hub.customAnim, 44);
  EXPECT_EQ(run.hub.enemyWeapon, 1);
  EXPECT_EQ(run.level->wall[0]->y(), wallY);
  EXPECT_EQ(run.playUntilStade(3), 100);
  EXPECT_EQ(run.hub.emotion, 5);
  // Stade 3 ran its block in the frame it began: the walls moved once.
  EXPECT_EQ(run.level->wall[0]->y(), wallY - 50);
  EXPECT_EQ(run.playUntilStade(4), 100);
  EXPECT_LT(run.level->shotgun->x(), 255);
  long catching = run.playUntilStade(5);
  EXPECT_GT(catching, 0);
  EXPECT_LT(catching, 1000);
  EXPECT_EQ(run.hub.act, 1);
  EXPECT_EQ(run.hub.enemyWeapon, 5);
  EXPECT_EQ(run.hub.music, 4);
  EXPECT_FALSE(run.level->shotgun->visible());
  // The frame of the hand-over is the first fight frame: the fight pose replaced customAnim 0.
  EXPECT_EQ(run.hub.customAnim, 46);
  EXPECT_EQ(run.hub.speedX, 0);
}

// Frozen frames move nothing: no countdown, no wall.
TEST(Level5, WhilePausedNothingMoves) {
  Level5Run run;
  run.playUntilStade(3);
  run.player.play();
  zt::liftFinger(run.game);
  ASSERT_TRUE(run.game.stepUntil([&] { return run.hub.pausedd == 2; }, 400));
  const double wallY = run.level->wall[1]->y();
  const double timer = run.level->allVars->timer;
  run.game.step(30);
  EXPECT_EQ(run.level->wall[1]->y(), wallY);
  EXPECT_EQ(run.level->allVars->timer, timer);
}

// The finisher's countdown runs only while the spinning enemy is within 100 of (400, 240).
TEST(Level5, TheFinisherCountsOnlyNearTheMiddle) {
  Level5Run run;
  run.playUntilStade(5);
  fight::Enemy_Mc& enemy = zt::enemy(run.game);
  enemy.setX(40);  // far from the middle: easing by 0.01 takes a while to come within 100
  enemy.setY(240);
  run.hub.enemyEnergy = 0;  // the fight reports the enemy beaten on its next pass
  run.playUntilStade(6, 10);
  ASSERT_EQ(run.stade(), 6);
  EXPECT_EQ(run.hub.knocked, 2);
  long far = 0;
  while (std::hypot(enemy.x() - 400, enemy.y() - 240) > 100 && far < 500) {
    EXPECT_EQ(run.level->allVars->timer, 300);
    run.player.play();
    ++far;
  }
  EXPECT_GT(far, 10);
  long near = 0;
  while (run.hub.gotoPlace == 4 && near < 1000) {
    run.player.play();
    ++near;
  }
  // The frame that came within 100 counted first: 299 more, then the win.
  EXPECT_EQ(near, 300);
  EXPECT_EQ(run.hub.fromWin, 2);
}

// The enemy casts no floor shadow (the world's shadow clips are the finger's trail): dropping in
// through the air, nothing of it darkens the scenery as a shadow would. The stage is drawn with
// and without the enemy; a shadow's pixel is the scenery's darkened by a quarter.
TEST(Level5, TheEnemyFallingThroughTheAirCastsNoShadow) {
  Level5Run run;
  for (int frame = 0; frame < 300; ++frame) run.player.play();
  ASSERT_EQ(run.hub.act, 0);  // the introduction: the enemy drops in
  auto& enemy = zt::enemy(run.game);
  auto with = zt::shootStage(run.game);
  run.game.script([&] { enemy.setVisible(false); });
  auto without = zt::shootStage(run.game);
  run.game.script([&] { enemy.setVisible(true); });
  int drawn = 0, shaded = 0;
  for (int y = 0; y < with->height(); ++y) {
    for (int x = 0; x < with->width(); ++x) {
      zt::Rgb a = with->at(x, y), b = without->at(x, y);
      if (a.near(b, 0)) continue;
      ++drawn;
      zt::Rgb dark{static_cast<int>(b.r * 0.75), static_cast<int>(b.g * 0.75),
                   static_cast<int>(b.b * 0.75)};
      shaded += a.near(dark, 2);
    }
  }
  EXPECT_GT(drawn, 500);  // the enemy is on the stage
  EXPECT_EQ(shaded, 0);
}

}  // namespace
