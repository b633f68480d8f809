#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "fight/effects/oneline/Symbol122_325.h"
#include "levels/Level6Rules.h"
#include "levels/sol_6.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// Level 6 from the fight's first frame. The finger is held down all along, so every frame is a
// running one.
struct Level6Run {
  zt::GameHarness game;
  shell::MainTimeline& hub = zt::startFight(game, 6);
  std::shared_ptr<levels::sol_6> level = std::dynamic_pointer_cast<levels::sol_6>(hub.cnt->sol[5]);
  zt::ScriptedPlayer player{game};

  levels::sol_6Vars& vars() { return *level->allVars; }
  double stade() { return vars().stade; }
  fight::Enemy_Mc& enemy() { return *hub.cnt->enemy; }
  fight::Finger_Mc& finger() { return *hub.cnt->finger; }
  rt::MovieClip& cracks() { return *level->cracks; }

  // One frame with the finger held at a point of the world.
  void hold(double x, double y) {
    zt::holdFinger(game, x + hub.cnt->x(), y + hub.cnt->y());
    game.step();
  }
  void holdFor(long frames) {
    for (long i = 0; i < frames; ++i) hold(finger().x(), finger().y());
  }
  void playUntil(const std::function<bool()>& done, long maxFrames = 4000) {
    if (!player.playUntil(done, maxFrames))
      throw std::runtime_error("not reached: stade " + std::to_string(stade()) + ", act " +
                               std::to_string(hub.act));
  }
  // The fight's report of the beaten enemy, written by the test in place of the free fight.
  void beatTheEnemy() {
    game.script([&] {
      hub.enemyEnergy = 0;
      hub.act = 2;
      hub.clipped = 1;
      hub.knocked = 2;
    });
  }
  // From the start to stade 3: the entrance, the hand-over, the enemy beaten at once and picked
  // up from its marker.
  void toTheSlams() {
    holdFor(401);
    beatTheEnemy();
    playUntil([&] { return stade() == 3; });
  }
  // A stroke of `speed` down onto the slam spot, ending `past` below it, from a finger at rest.
  void stroke(double speed, double past = 10) {
    hold(levels::level6::kSlamSpotX, levels::level6::kSlamSpotY + past - speed);
    hold(levels::level6::kSlamSpotX, levels::level6::kSlamSpotY + past - speed);
    hold(levels::level6::kSlamSpotX, levels::level6::kSlamSpotY + past);
  }
  int played(const std::string& id) {
    int n = 0;
    for (const auto& r : game.sounds().records()) n += r.sound.id == id;
    return n;
  }
};

// The entrance holds the enemy on the floor at x 370 for 400 running frames; the 401st hands
// the fight over and stade 2 already runs in it. Frozen frames count for nothing.
TEST(Level6, TheFightIsHandedOverInThe401stRunningFrame) {
  Level6Run run;
  EXPECT_EQ(run.hub.customAnim, 48);
  EXPECT_EQ(run.hub.enemyWeapon, 6);
  EXPECT_FALSE(run.level->redCercle->visible());
  run.holdFor(200);
  EXPECT_EQ(run.enemy().x(), 370);
  EXPECT_EQ(run.enemy().y(), 440);
  EXPECT_EQ(run.vars().timer, 200);
  zt::liftFinger(run.game);
  ASSERT_TRUE(run.game.stepUntil([&] { return run.hub.pausedd == 2; }, 400));
  const double frozenAt = run.vars().timer;
  run.game.step(30);
  EXPECT_EQ(run.vars().timer, frozenAt);
  ASSERT_TRUE(zt::resumeFromPause(run.game));
  while (run.vars().timer > 0) run.holdFor(1);
  EXPECT_EQ(run.hub.act, 0);
  run.holdFor(1);
  EXPECT_EQ(run.stade(), 2);
  EXPECT_EQ(run.hub.act, 1);
  EXPECT_EQ(run.vars().timer, 150);
  EXPECT_EQ(run.vars().neverClean, 2);
}

// Every watcher turns its head and mouth toward the enemy, a tenth of the way a frame.
TEST(Level6, TheWatchersFollowTheEnemy) {
  Level6Run run;
  run.holdFor(60);
  for (auto& watcher : run.level->smith) {
    auto targets = levels::level6::watcherTargets(run.enemy().x() - watcher->x(),
                                                  run.enemy().y() - watcher->y());
    ASSERT_TRUE(targets);
    auto& boxx = *watcher->child<rt::DisplayObject>("boxx");
    auto& mouth = *watcher->child<rt::DisplayObject>("mouth");
    EXPECT_NEAR(boxx.x(), targets->boxxX, 0.05 * 6);
    EXPECT_NEAR(mouth.y(), targets->mouthY, 0.05 * 4);
    EXPECT_GT(boxx.x() * targets->boxxX, 0);  // on the enemy's side
  }
}

// Picked up, carried, slammed: a slam needs a stroke of at least 30 down within 80 of the spot,
// the crack grows 0.5 a slam and the fourth breaks it, throwing the enemy.
TEST(Level6, FourSlamsCrackTheFloorAndThrowTheEnemy) {
  Level6Run run;
  run.toTheSlams();
  EXPECT_EQ(run.played("sfx_90"), 1);
  EXPECT_EQ(run.cracks().scaleX(), 0.5);
  // The spot shows after the pick-up's count.
  run.holdFor(99);
  EXPECT_FALSE(run.level->redCercle->visible());
  run.holdFor(1);
  ASSERT_TRUE(run.level->redCercle->visible());
  EXPECT_EQ(run.level->redCercle->boxx->currentFrame(), 2);
  EXPECT_EQ(run.enemy().x(), run.finger().x() - 20);

  run.stroke(29);        // too slow
  run.stroke(-60, -40);  // upward
  run.hold(370 + 100, 300);
  run.hold(370 + 100, 440);  // fast, but 100 beside the spot
  EXPECT_EQ(run.vars().slamCount, 1);

  for (int slam = 1; slam <= 3; ++slam) {
    run.stroke(30);
    EXPECT_EQ(run.vars().slamCount, 1 + slam);
    EXPECT_EQ(run.cracks().scaleX(), 0.5 * (1 + slam));
    EXPECT_EQ(run.cracks().scaleY(), 0.5 * (1 + slam));
    EXPECT_EQ(run.hub.shake, 60);
    EXPECT_EQ(run.vars().timer, 60);
    run.stroke(50);  // within the 60-frame pause: nothing
    EXPECT_EQ(run.vars().slamCount, 1 + slam);
    run.holdFor(60);
  }
  run.stroke(45);
  EXPECT_EQ(run.stade(), 4);
  EXPECT_EQ(run.cracks().currentFrame(), 2);
  // The hole stays closed through the slams and the break, until the drop opens it.
  rt::MovieClip& hole = *dynamic_cast<fight::Symbol122_325&>(run.cracks()).hole;
  EXPECT_EQ(hole.currentFrame(), 1);
  EXPECT_FALSE(hole.isPlaying());
  EXPECT_EQ(run.cracks().scaleX(), 0.43);
  EXPECT_EQ(run.vars().timer, 100);  // the thrown enemy moves
  EXPECT_EQ(run.played("sfx_38"), 1);
}

// Thrown off, the enemy comes to rest and gets the marker; picked up again, carried to the
// marker high above and dropped through the hole; in the 150th frame after the drop the level
// is won.
TEST(Level6, TheDropAtTheMarkerEndsTheLevel150FramesLater) {
  Level6Run run;
  run.toTheSlams();
  run.playUntil([&] { return run.stade() == 5; });
  EXPECT_TRUE(run.level->redCercle->visible());
  EXPECT_EQ(run.level->redCercle->boxx->currentFrame(), 1);
  run.playUntil([&] { return run.stade() == 6; });
  EXPECT_EQ(run.level->redCercle->x(), levels::level6::kDropX);
  EXPECT_EQ(run.level->redCercle->y(), levels::level6::kDropY);
  // 81 from the marker: not yet.
  run.hold(levels::level6::kDropX + 81, levels::level6::kDropY);
  ASSERT_EQ(run.stade(), 6);
  EXPECT_EQ(run.hub.customAnim, 49);
  EXPECT_EQ(run.enemy().x(), run.finger().x() - 28);
  EXPECT_EQ(run.enemy().y(), run.finger().y() + 40);
  run.hold(levels::level6::kDropX + 80, levels::level6::kDropY);
  ASSERT_EQ(run.stade(), 7);
  EXPECT_FALSE(run.enemy().visible());
  EXPECT_EQ(run.enemy().x(), 350);
  EXPECT_EQ(run.enemy().y(), 500);
  EXPECT_EQ(run.cracks().currentFrame(), 2);
  auto& crack = dynamic_cast<fight::Symbol122_325&>(run.cracks());
  rt::MovieClip& hole = *crack.hole;
  EXPECT_EQ(hole.currentFrame(), 2);
  EXPECT_TRUE(hole.isPlaying());
  // It opens once and stays open.
  run.holdFor(hole.totalFrames());
  EXPECT_EQ(hole.currentFrame(), hole.totalFrames());
  EXPECT_FALSE(hole.isPlaying());
  // The drop's frame already counts one.
  run.holdFor(149 - hole.totalFrames());
  EXPECT_EQ(run.hub.gotoPlace, 4);
  run.holdFor(1);
  EXPECT_EQ(run.hub.fromWin, 2);
  EXPECT_NE(run.hub.gotoPlace, 4);
}

}  // namespace
