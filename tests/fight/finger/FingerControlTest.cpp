#include <gtest/gtest.h>

#include <vector>

#include "fight/FightHub.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

// ---- Drawing and following ----

TEST(FingerControl, TheDrawingShowsOnlyOffAMobileDeviceAndOffTheClosingSequence) {
  struct Case {
    double lvl, mobile;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{1, 2, false}, {1, 1, true}, {8, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.lvl << ", mobile " << c.mobile);
    zt::FingerFight fight(c.lvl);
    fight.hub.mobile = c.mobile;
    zt::holdFinger(fight.game);
    fight.game.step();
    EXPECT_EQ(fight.finger().dessin->visible(), c.shown);
    EXPECT_TRUE(fight.finger().weapons->visible());
  }
}

// During the introduction the finger follows the pointer untouched; in the free fight only while
// touched, and a lifted finger keeps its place, its last point and its last swipe's speeds.
TEST(FingerControl, FollowsThePointerInTheIntroductionAndWhileTouched) {
  zt::FingerFight fight;
  fight.isolate();
  fight.game.player().pointerMove(300, 200);  // no touch
  fight.fingerFrame();
  EXPECT_EQ(fight.finger().x(), 300 - fight.world().x());
  EXPECT_EQ(fight.hub.fingerSpeedX, -300);  // from the start point (600, 150)
  EXPECT_EQ(fight.hub.fingerSpeedY, 50);

  fight.freeFight();
  zt::holdFinger(fight.game, 320, 210);
  fight.fingerFrame();
  EXPECT_EQ(fight.hub.fingerSpeedX, 20);
  EXPECT_EQ(fight.hub.fingerSpeedY, 10);
  zt::liftFinger(fight.game);
  fight.game.player().pointerMove(500, 400);
  fight.fingerFrames(3);
  EXPECT_EQ(fight.finger().x(), 320 - fight.world().x());
  EXPECT_EQ(fight.hub.lastPosiX, 320);
  EXPECT_EQ(fight.hub.fingerSpeedX, 20);  // kept after the lift
  EXPECT_EQ(fight.hub.fingerSpeedY, 10);
}

// The bounds hold the finger on 0..800 x 0..480 of the world, after the steps that saw it.
TEST(FingerControl, TheBoundsKeepTheFingerOnTheStagesExtentOfTheWorld) {
  zt::FingerFight fight;
  fight.isolate();
  fight.game.script([&] {
    fight.world().setX(50);
    fight.world().setY(-50);
  });
  zt::holdFinger(fight.game, 10, 470);  // world (-40, 520)
  fight.fingerFrame();
  EXPECT_EQ(fight.finger().x(), 0);
  EXPECT_EQ(fight.finger().y(), 480);
}

// ---- Bash ----

// A knocked enemy at (300, 400); the finger swipes onto it from (300 - dx, 400) in one frame.
struct Bash {
  zt::FingerFight fight;
  explicit Bash(double lvl = 1) : fight(lvl) {
    fight.freeFight();
    fight.isolate();
    fight.placeEnemy(300, 400);
    fight.game.script([&] { fight.hub.knocked = 2; });
  }
  // The approach frame lands within reach too: a wait of 1 keeps it from counting.
  void swipe(double dx, double dy = 0) {
    fight.game.script([&] { fight.hub.bashTimer = 1; });
    fight.touchWorld(300 - dx, 400 - dy);
    fight.fingerFrame();
    fight.touchWorld(300, 400);
    fight.fingerFrame();
  }
  int blows() {
    return fight.effectsPlayed(48) + fight.effectsPlayed(50) + fight.effectsPlayed(52);
  }
};

// A swipe of 15 is a blow: a bash cry, 5 of damage, a 1 ms vibration and the blast at the enemy;
// slower, the contact still pushes the enemy and starts the wait.
TEST(Bash, ASwipeOf15IsABlowAndASlowerContactOnlyPushes) {
  {
    SCOPED_TRACE("15");
    Bash bash;
    bash.swipe(15);
    auto& hub = bash.fight.hub;
    EXPECT_EQ(bash.blows(), 1);
    EXPECT_EQ(hub.enemyHited, 5);
    EXPECT_EQ(bash.fight.vibrations(), std::vector<double>{1});
    rt::MovieClip& blast = *bash.fight.world().blast;
    EXPECT_EQ(blast.currentFrame(), 2);
    EXPECT_TRUE(blast.visible());
    EXPECT_EQ(blast.x(), 300);
    EXPECT_EQ(blast.y(), 400);
    EXPECT_EQ(hub.speedX, 15 * 1.25);
    EXPECT_EQ(hub.bashTimer, 10);
  }
  {
    SCOPED_TRACE("14, 2 down");
    Bash bash;
    bash.fight.game.script([&] { bash.fight.hub.speedY = 7; });
    bash.swipe(12, 2);
    auto& hub = bash.fight.hub;
    EXPECT_EQ(bash.blows(), 0);
    EXPECT_EQ(hub.enemyHited, 0);
    EXPECT_TRUE(bash.fight.vibrations().empty());
    EXPECT_EQ(hub.speedX, 12 * 1.25);
    EXPECT_EQ(hub.speedY, 7);  // a vertical speed of 3 or less pushes nothing down
    EXPECT_EQ(hub.bashTimer, 10);
  }
}

// The blast shows its flash while it plays, and the blow's vibration stays the only one: 1 ms.
TEST(Bash, ABlowVibratesOnce1MsWhileTheBlastPlaysItsFlash) {
  Bash bash;
  bash.swipe(30);
  rt::MovieClip& blast = *bash.fight.world().blast;
  int flashFrames = 0;
  for (int i = 0; i < 20; ++i) {
    bash.fight.game.step();  // frozen: the blast's timeline plays on, the finger rests
    flashFrames += blast.getChildByName("flash") != nullptr;
  }
  EXPECT_EQ(flashFrames, 7);  // blast frames 3 to 9 after the one the blow started
  EXPECT_EQ(bash.fight.vibrations(), std::vector<double>{1});
}

// After a fast swipe the finger rests on the knocked enemy: its speeds stay, and the contact
// blows again every 11th frame.
TEST(Bash, AContactCountsOnceIn11Frames) {
  Bash bash;
  bash.swipe(40);
  zt::liftFinger(bash.fight.game);
  std::vector<int> blowFrames;
  for (int frame = 1; frame <= 33; ++frame) {
    int before = bash.blows();
    bash.fight.fingerFrame();
    if (bash.blows() > before) blowFrames.push_back(frame);
  }
  EXPECT_EQ(blowFrames, (std::vector<int>{11, 22, 33}));
}

// Only a knocked, reloading or blocking enemy, level 7 or the Riot Shield open the bash; while it
// is closed the wait does not count down. Level 5 has no bash; level 7 pushes only a knocked enemy.
TEST(Bash, WhoCanBeBashedAndWhere) {
  {
    SCOPED_TRACE("an enemy on its feet");
    Bash bash;
    bash.fight.game.script([&] {
      bash.fight.hub.knocked = 1;
      bash.fight.hub.bashTimer = 4;
    });
    bash.fight.touchWorld(300, 400);
    bash.fight.fingerFrames(3);
    EXPECT_EQ(bash.fight.hub.bashTimer, 4);
    EXPECT_EQ(bash.blows(), 0);
  }
  {
    SCOPED_TRACE("level 5");
    Bash bash(5);
    bash.swipe(40);
    EXPECT_EQ(bash.blows(), 0);
    EXPECT_EQ(bash.fight.hub.bashTimer, 1);  // the step does not run
  }
  {
    SCOPED_TRACE("level 7, on its feet");
    Bash bash(7);
    bash.fight.game.script([&] { bash.fight.hub.knocked = 1; });
    bash.swipe(40);
    EXPECT_EQ(bash.blows(), 1);
    EXPECT_EQ(bash.fight.hub.speedX, 0);  // not pushed
  }
}

// ---- Grab and shake-off ----

// A held finger shaken at a speed sum of `sum` (left and right in turns) for `frames` frames.
struct Hold {
  zt::FingerFight fight;
  Hold() {
    fight.freeFight();
    fight.isolate();
    fight.touchWorld(400, 200);
    fight.fingerFrame();
    fight.game.script([&] { fight.hub.clipped = 2; });  // the enemy's grab stood in for
  }
  void shake(double sum, int frames) {
    for (int i = 0; i < frames; ++i) {
      fight.touchWorld(fight.finger().x() + (i % 2 == 0 ? sum : -sum), 200);
      fight.fingerFrame();
    }
  }
  int shakeCries() {
    return fight.effectsPlayed(22) + fight.effectsPlayed(24) + fight.effectsPlayed(26) +
           fight.effectsPlayed(28);
  }
};

// From a full hold 40 shaking frames free the finger: the enemy is knocked down, hurt by 15 and
// thrown at twice the finger's speed. A shake cry every 16 shaking frames.
TEST(ShakeOff, FortyShakingFramesFreeTheFinger) {
  Hold hold;
  hold.shake(25, 39);
  auto& hub = hold.fight.hub;
  EXPECT_EQ(hub.clipped, 2);
  EXPECT_EQ(hub.clippedEnergy, 2.5);
  EXPECT_EQ(hold.shakeCries(), 2);
  hold.shake(-25, 1);  // the 40th, leftward
  EXPECT_EQ(hub.clipped, 1);
  EXPECT_EQ(hub.knocked, 2);
  EXPECT_EQ(hub.enemyHited, 15);
  EXPECT_EQ(hub.speedX, -50);
  EXPECT_EQ(hub.speedY, 0);
}

// A shake is a fifth of the speed sum: 25 weakens the hold, 24.9 lets it recover; two calm
// frames give back what four shaking ones took.
TEST(ShakeOff, TwentyFiveWeakensTheHoldAnd24Point9DoesNot) {
  {
    Hold hold;
    hold.shake(24.9, 10);
    EXPECT_EQ(hold.fight.hub.clippedEnergy, 100);
    EXPECT_EQ(hold.fight.hub.shakeOffSnd, 0);
  }
  {
    Hold hold;
    hold.shake(25, 4);
    EXPECT_EQ(hold.fight.hub.clippedEnergy, 90);
    hold.shake(0, 2);
    EXPECT_EQ(hold.fight.hub.clippedEnergy, 100);
    EXPECT_EQ(hold.fight.hub.shakeOffSnd, 2);
  }
}

}  // namespace
