#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "levels/Level2Rules.h"
#include "levels/sol_2.h"
#include "tests/levels/LevelRun.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// What the level and the hub held after one running call of the level's script.
struct Level2Snapshot {
  long call;
  double stade, timer, act, customAnim, emotion, bulleMsg, bulleWho, shake, levelY, worldY, enemyY;
  levels::level2::Swing swing;
  double rotation;
};

// Level 2 played by the scripted player from the fight's first frame.
struct Level2Run : zt::LevelRun<Level2Run, levels::sol_2, Level2Snapshot, 2> {
  Level2Snapshot snapshot() {
    const levels::sol_2Vars& v = *level->allVars;
    return {call,
            v.stade,
            v.timer,
            hub.act,
            hub.customAnim,
            hub.emotion,
            hub.bulleMsg,
            hub.bulleWho,
            hub.shake,
            level->y(),
            hub.cnt->y(),
            hub.cnt->enemy->y(),
            {v.lustre_speed, v.lustre_stade, v.lustre_side, v.shake},
            level->lustre->rotation()};
  }
  // The level clip's child by name, and a floor section's object.
  rt::MovieClip& floorObject(const char* section, int n) {
    return *level->floors->child<rt::MovieClip>(section)->child<rt::MovieClip>("ob_" +
                                                                               std::to_string(n));
  }
};

// The fight's report of the beaten enemy, written by the test in place of its defeat.
void beatTheEnemy(Level2Run& run) {
  run.game.script([&] {
    run.hub.enemyEnergy = 0;
    run.hub.act = 2;
    run.hub.clipped = 1;
    run.hub.knocked = 2;
  });
}

// From the hand-over to the launch: the beaten enemy, the chandelier's swipe, the grab and the
// swipe up, answered by the scripted player.
void playToTheLaunch(Level2Run& run) {
  run.playUntilStade(4);
  for (int i = 0; i < 20; ++i) run.play();
  beatTheEnemy(run);
  run.playUntilStade(8);
}

TEST(Level2, TheSetUpPlacesTheEnemyArmed) {
  Level2Run run;
  ASSERT_TRUE(run.level);
  EXPECT_EQ(run.hub.cnt->enemy->x(), 150);
  EXPECT_EQ(run.hub.cnt->enemy->y(), 412);
  EXPECT_EQ(run.hub.enemyWeapon, 2);
  EXPECT_EQ(run.hub.music, 3);  // the fight's track for level 2
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(run.level->lustre->rotation(), 0);
  EXPECT_EQ(run.level->lustre->currentFrame(), 1);
  EXPECT_EQ(run.level->allVars->timer, 250);
  EXPECT_EQ(run.level->allVars->lustre_speed, 30);
}

// The introduction's timeline: stade 1 lasts 251 frames with its four pieces pinned to the enemy,
// its exit plays effects 14 then 210, shakes by 40 and asks for ten pieces of debris; stade 2
// 75 frames later, the finger's bubble 8 in stade 3, the hand-over 120 frames later.
TEST(Level2, TheIntroductionPinsThePiecesBurstsAndHandsOver) {
  Level2Run run;
  run.playUntil([&] { return run.call == 250; });
  auto& world = *run.hub.cnt;
  auto& enemy = *world.enemy;
  struct Pin {
    double dx, dy, piece, rotation, scale;
  };
  const Pin pins[4] = {
      {-20, -5, 1, -10, 3}, {20, -5, 2, 10, 3}, {10, 15, 3, 0, 5}, {60, 0, 4, -10, 3}};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n + 1);
    fight::PoolItem& piece = *world.p[n];
    EXPECT_EQ(piece.currentFrame(), 2);
    EXPECT_EQ(piece.boxx->currentFrame(), 11);
    EXPECT_EQ(piece.boxx->child<rt::MovieClip>("boxx_11")->currentFrame(), pins[n].piece);
    EXPECT_EQ(piece.timer, 1000);
    EXPECT_EQ(piece.speedX, 0);
    EXPECT_NEAR(piece.x(), enemy.x() + pins[n].dx, 1e-9);
    EXPECT_NEAR(piece.y(), enemy.y() + pins[n].dy, 1e-9);
    EXPECT_EQ(piece.rotation(), pins[n].rotation);
    EXPECT_EQ(piece.scaleX(), pins[n].scale);
    EXPECT_EQ(piece.scaleY(), pins[n].scale);
  }
  EXPECT_EQ(run.hub.customAnim, 36);
  EXPECT_EQ(run.hub.emotion, 3);

  run.playUntil([&] { return run.call == 251; });
  EXPECT_EQ(run.hub.shake, 40);
  EXPECT_EQ(run.hub.partsGo, 10);
  EXPECT_EQ(run.hub.partsGoSpeedY, -200);
  EXPECT_EQ(run.hub.partsGoScale, 3);
  EXPECT_EQ(run.hub.partsGoPosiX, enemy.x());

  run.playUntilStade(4);
  run.play();
  std::map<double, long> entries = run.stadeEntries();
  EXPECT_EQ(entries, (std::map<double, long>{{1, 1}, {2, 251}, {3, 326}, {4, 446}}));
  using Sounds = std::vector<std::pair<long, std::string>>;
  EXPECT_EQ(run.sounds({"sfx_14", "sfx_210"}), (Sounds{{251, "sfx_14"}, {251, "sfx_210"}}));
  EXPECT_EQ(run.afterCall(251).customAnim, 37);
  EXPECT_EQ(run.afterCall(251).emotion, 1);
  EXPECT_EQ(run.afterCall(325).bulleMsg, 0);
  EXPECT_EQ(run.afterCall(326).bulleMsg, 8);
  EXPECT_EQ(run.afterCall(326).bulleWho, 1);
  EXPECT_EQ(run.afterCall(446).act, 1);
  EXPECT_EQ(run.afterCall(446).customAnim, 0);
  EXPECT_EQ(run.afterCall(446).bulleMsg, 0);
  EXPECT_EQ(run.afterCall(446).timer, 150);
}

// The swing of each running frame is the rule's step on the hub's shake as the fight left it:
// the shake of 40 at the end of stade 1 reaches the swing in the next frame, lowered to 39 by
// the fight, and kicks it by half of it.
TEST(Level2, TheHubsShakeKicksTheSwing) {
  Level2Run run;
  run.playUntil([&] { return run.call == 253; });
  for (long n = 2; n <= 253; ++n) {
    SCOPED_TRACE(n);
    const Level2Snapshot& before = run.afterCall(n - 1);
    const Level2Snapshot& after = run.afterCall(n);
    levels::level2::Swing swing = before.swing;
    double rotation = before.rotation;
    // The fight lowers the shake by 1 before the level runs (it registered first).
    double hubShake = before.shake > 0 ? before.shake - 1 : before.shake;
    levels::level2::swingStep(swing, hubShake, rotation);
    EXPECT_NEAR(after.swing.speed, swing.speed, 1e-9);
    EXPECT_EQ(after.swing.side, swing.side);
    EXPECT_NEAR(after.rotation, rotation, 1e-9);
  }
  EXPECT_EQ(run.afterCall(252).swing.shake, 39 - 0.3);
  double kick = run.afterCall(252).swing.side == 'R' ? 19.5 : -19.5;
  EXPECT_NE(run.afterCall(252).swing.speed, run.afterCall(251).swing.speed);
  EXPECT_NEAR(run.afterCall(252).swing.speed,
              (run.afterCall(251).swing.speed + kick) *
                  (run.afterCall(251).swing.stade == levels::level2::kSpeedingUp ? 1.08 : 0.9),
              1e-9);
}

// The finisher by the scripted player: after 150 resting frames the marker on the chandelier
// (sign 3), its swipe left drops it (the lamp plays from frame 2: effect 96, then at its frame
// 9 shake 50 and effect 10); 100 frames later the marker on the enemy, the grab (effect 90,
// animation 38); the marker at (378, 58) and the swipe up: the launch.
TEST(Level2, TheChandelierFallsTheEnemyIsGrabbedAndTheClimbLaunched) {
  Level2Run run;
  run.playUntilStade(4);
  for (int i = 0; i < 20; ++i) run.play();
  beatTheEnemy(run);
  auto& world = *run.hub.cnt;
  // The finger kept away while the enemy comes to rest, then the marker shows.
  while (!run.level->redCercle->visible() && run.call < 4000) run.hold(760, 400);
  const long shown = run.call;
  EXPECT_EQ(run.level->redCercle->boxx->currentFrame(), 3);
  EXPECT_EQ(run.level->redCercle->x(), 378);
  EXPECT_EQ(run.level->redCercle->y(), 123);
  // 150 resting frames counted down before it.
  for (long n = shown - 150; n < shown; ++n) EXPECT_EQ(run.afterCall(n).timer, shown - 1 - n) << n;

  run.playUntilStade(5);
  const long swipe = run.call;
  rt::MovieClip& lamp = *run.level->lustre;
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_EQ(lamp.currentFrame(), 2);
  EXPECT_EQ(lamp.rotation(), 0);
  EXPECT_EQ(run.hub.shake, 20);
  run.playUntil([&] { return run.call == swipe + 8; });
  EXPECT_EQ(lamp.currentFrame(), 10);
  run.playUntilStade(7);
  const long grab = run.call;
  EXPECT_GE(grab, swipe + 101);
  EXPECT_EQ(run.hub.clipped, 2);
  EXPECT_EQ(run.hub.customAnim, 38);
  EXPECT_EQ(run.hub.enemyWeapon, 1);
  EXPECT_EQ(run.hub.knocked, 1);
  EXPECT_EQ(world.enemy->scaleX(), 1);
  EXPECT_EQ(run.hub.shake, 12);

  run.playUntil([&] { return run.level->redCercle->visible(); });
  EXPECT_EQ(run.level->redCercle->boxx->currentFrame(), 4);
  EXPECT_EQ(run.level->redCercle->y(), 58);
  double cursor = run.hub.explosion_nb;
  run.playUntilStade(8);
  const long launch = run.call;
  EXPECT_EQ(run.level->floors->currentFrame(), 2);
  EXPECT_EQ(run.level->hitt->y(), levels::level2::kGroundOutOfReach);
  EXPECT_EQ(run.level->allVars->shots, 30);
  EXPECT_EQ(run.level->y(), 50);  // stade 8 ran in the launch's call
  EXPECT_EQ(run.hub.shake, 125);
  EXPECT_EQ(run.hub.explosion_nb, cursor == 3 ? 1 : cursor + 1);
  EXPECT_EQ(world.explosion[static_cast<std::size_t>(cursor) - 1]->currentFrame(), 2);

  using Sounds = std::vector<std::pair<long, std::string>>;
  Sounds played = run.sounds({"sfx_96", "sfx_10", "sfx_90", "sfx_38"});
  std::erase_if(played, [&](const auto& s) { return s.first < swipe; });
  EXPECT_EQ(
      played,
      (Sounds{{swipe, "sfx_96"}, {swipe + 7, "sfx_10"}, {grab, "sfx_90"}, {launch, "sfx_38"}}));
  EXPECT_TRUE(run.game.warningLines().empty());
}

// The climb: 30 wraps of the level clip (the first in stade 8's 20th frame, then every 9 or 10),
// each of the 29 floors jolting the world container and shifting the objects of boxx_1 into
// boxx_2; the last floor throws the enemy and lets it go, the scroll eases to 1580, and the
// enemy comes to rest on the ground of the moved level clip (its hitt at -1556): the win.
TEST(Level2, TheClimbWrapsThirtyFloorsAndEndsOnTheRoof) {
  Level2Run run;
  playToTheLaunch(run);
  const long launch = run.call;
  std::vector<long> wraps;
  std::vector<long> jolts;
  double lastY = run.level->y();
  while (run.level->allVars->stade == 8 && run.call < launch + 1000) {
    // boxx_1's objects as they stand before this frame.
    std::vector<std::tuple<double, double, bool>> upper;
    for (int n = 1; n <= 5; ++n) {
      rt::MovieClip& ob = run.floorObject("boxx_1", n);
      upper.emplace_back(ob.x(), ob.scaleX(), ob.visible());
    }
    double worldY = run.hub.cnt->y();
    run.play();
    if (run.level->y() < lastY) {
      wraps.push_back(run.call - launch + 1);  // stade 8's frame
      if (run.level->allVars->stade == 8) {
        EXPECT_GT(run.hub.cnt->y() - worldY, 50);  // the jolt of 100 (eased back by the fight)
        for (int n = 1; n <= 5; ++n) {
          rt::MovieClip& ob = run.floorObject("boxx_2", n);
          EXPECT_EQ(std::make_tuple(ob.x(), ob.scaleX(), ob.visible()), upper[n - 1]) << n;
        }
      }
    }
    EXPECT_GE(run.hub.shake, 24);  // held at 25 by the level, then lowered once by the fight
    lastY = run.level->y();
  }
  ASSERT_EQ(run.level->allVars->stade, 9);
  ASSERT_EQ(wraps.size(), 29u);  // the thirtieth undoes its wrap
  EXPECT_EQ(wraps.front(), 20);
  EXPECT_EQ(run.level->floors->currentFrame(), 3);
  EXPECT_EQ(run.hub.sky->boxx_2->currentFrame(), 2);
  EXPECT_EQ(run.hub.limitOn_Up, 1);
  EXPECT_EQ(run.hub.clipped, 1);
  EXPECT_EQ(run.hub.knocked, 2);
  EXPECT_GT(run.level->y(), 1000);
  EXPECT_EQ(run.level->hitt->y(), levels::level2::kGroundAtTop);

  run.playUntil([&] { return run.hub.gotoPlace != 4 || run.level->y() == 1580; });
  run.playUntil([&] { return run.hub.gotoPlace != 4; }, 3000);
  EXPECT_EQ(run.hub.fromWin, 2);
  const Level2Snapshot& last = run.snapshots.back();
  EXPECT_EQ(last.levelY, 1580);
  // The enemy rests on the roof: the ground shape's top (400 in the ground clip) at -1556 in the
  // level clip at 1580 in the world: 424.
  double feet = last.enemyY;
  EXPECT_GE(feet, 424);
  EXPECT_LT(feet, 440);
}

// The level does nothing while the fight is frozen: the scroll and the countdowns wait.
TEST(Level2, APauseFreezesTheClimb) {
  Level2Run run;
  playToTheLaunch(run);
  for (int i = 0; i < 5; ++i) run.play();
  double y = run.level->y();
  zt::liftFinger(run.game);
  ASSERT_TRUE(run.game.stepUntil([&] { return run.hub.pausedd == 2; }, 200));
  y = run.level->y();
  run.game.step(30);
  EXPECT_EQ(run.level->y(), y);
  ASSERT_TRUE(zt::resumeFromPause(run.game));
  run.game.step(2);
  EXPECT_NE(run.level->y(), y);
}

}  // namespace
