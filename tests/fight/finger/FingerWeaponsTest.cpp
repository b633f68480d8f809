#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "runtime/random/Random.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

using zt::ItemFight;
using zt::ItemInUse;

// ---- Machine Gun ----

// Through the fight frame: the turret appears in the frame after the take and unfolds for 50
// frames; the first shot comes in its 4th unfolded frame, then one every 4 frames. Asking for
// the gun again does not unfold it anew.
TEST(MachineGun, TheTurretUnfoldsThenFiresEvery4Frames) {
  ItemFight gun(4);
  gun.request(4);
  gun.fight.game.step();  // the take
  EXPECT_FALSE(gun.weapons().boxx_4);
  std::vector<int> shots;
  for (int frame = 1; frame <= 66; ++frame) {
    int before = gun.fight.effectsPlayed(64);
    if (frame == 20) gun.request(4);
    gun.fight.game.step();
    if (frame == 1) {
      EXPECT_EQ(gun.weapons().boxx_4->currentFrame(), 1);
    }
    if (gun.fight.effectsPlayed(64) > before) shots.push_back(frame);
  }
  EXPECT_EQ(shots, (std::vector<int>{53, 57, 61, 65}));
  EXPECT_EQ(gun.hub.turretbullet_nb, 5);
  for (int i = 0; i < 4; ++i) {
    const fight::PoolItem& bullet = *gun.fight.world().tb[i];
    EXPECT_DOUBLE_EQ(std::abs(bullet.speedX) + std::abs(bullet.speedY), 50);
  }
}

// One shot in detail: from 50 above the finger toward the enemy's middle (scripted: no spread),
// 50 units a frame and three steps ahead at once, the gun and the bullet turned to the enemy.
TEST(MachineGun, AShotFliesFromAboveTheFingerTowardTheEnemy) {
  ItemInUse gun(4);
  auto& hub = gun.hub;
  gun.fight.fingerFrames(52);
  EXPECT_EQ(gun.fight.effectsPlayed(64), 0);
  gun.fight.game.runtime().random().script({0.5, 0.5});
  gun.fight.fingerFrame();
  EXPECT_EQ(gun.fight.effectsPlayed(64), 1);
  fight::MachineGunMc_3_234& barrel = gun.weapons().boxx_4->gun();
  EXPECT_EQ(barrel.currentFrame(), 2);
  EXPECT_DOUBLE_EQ(barrel.rotation(), 180);
  const fight::PoolItem& bullet = *gun.fight.world().tb[0];
  EXPECT_EQ(bullet.currentFrame(), 2);
  // From (400, 250) toward (300, 255): 100 left and 5 down of a sum of 105.
  EXPECT_EQ(hub.distX, -100);
  EXPECT_EQ(hub.distY, 5);
  EXPECT_EQ(hub.distTot, 105);
  EXPECT_DOUBLE_EQ(bullet.speedX, -100 * 50 / 105.0);
  EXPECT_DOUBLE_EQ(bullet.speedY, 5 * 50 / 105.0);
  EXPECT_DOUBLE_EQ(bullet.x(), 400 + 3 * bullet.speedX);
  EXPECT_DOUBLE_EQ(bullet.y(), 250 + 3 * bullet.speedY);
  EXPECT_DOUBLE_EQ(bullet.rotation(), fight::angleFrom(bullet.x(), bullet.y(), 300, 300));
  EXPECT_EQ(bullet.timer, 100);
  EXPECT_EQ(bullet.aa, 1);
  EXPECT_EQ(bullet.aa_speed, 1);
  EXPECT_EQ(hub.turretTimer, 3);
}

// An aim point on the bullet itself (the enemy 5 above the finger, no spread) leaves no distance
// to divide by: the bullet flies straight sideways instead of carrying NaN speeds.
TEST(MachineGun, AShotWithNoDistanceFliesStraight) {
  ItemInUse gun(4);
  gun.fight.placeEnemy(400, 295);
  gun.fight.fingerFrames(52);
  gun.fight.game.runtime().random().script({0.5, 0.5});
  gun.fight.fingerFrame();
  const fight::PoolItem& bullet = *gun.fight.world().tb[0];
  EXPECT_EQ(gun.hub.distTot, 0);
  EXPECT_EQ(bullet.speedX, 50);
  EXPECT_EQ(bullet.speedY, 0);
  EXPECT_EQ(bullet.x(), 550);
  EXPECT_EQ(bullet.y(), 250);
  EXPECT_DOUBLE_EQ(gun.weapons().boxx_4->gun().rotation(), 90);  // straight above: 180 - 90
}

// ---- Electricity ----

// The enemy's section drains the charge by 1 a frame; the test stands in for it.
struct Shocks {
  ItemInUse item{5};
  shell::MainTimeline& hub = item.hub;
  // One contact frame with the enemy 50 to the finger's left.
  void contactFrame() {
    item.fight.placeEnemy(350, 300);
    item.fight.fingerFrame();
    item.fight.game.script([&] {
      if (hub.eletrifyTimer > 0) hub.eletrifyTimer -= 1;
    });
  }
};

// Beyond 80 nothing happens; in contact the enemy is held still and hurt by 0.9 a frame without
// a cry, a hold ends, and with the drain the first shock comes in the 30th contact frame, then
// every 6th.
TEST(Electricity, TheFirstShockInThe30thContactFrameThenEvery6) {
  Shocks shocks;
  auto& hub = shocks.hub;
  shocks.item.fight.fingerFrame();  // the enemy 100 away
  EXPECT_EQ(hub.eletrifyTimer, 0);
  EXPECT_EQ(hub.enemyHited, 0);

  std::vector<int> shockFrames;
  for (int frame = 1; frame <= 42; ++frame) {
    shocks.item.fight.game.script([&] {
      hub.clipped = 2;
      hub.speedX = 5;
    });
    int before = shocks.item.fight.effectsPlayed(36);
    shocks.contactFrame();
    if (shocks.item.fight.effectsPlayed(36) > before) {
      shockFrames.push_back(frame);
    } else {
      EXPECT_EQ(hub.speedX, 0);
      EXPECT_GE(hub.shake, 8);
    }
    EXPECT_EQ(hub.enemyHited, 0.9);
    EXPECT_EQ(hub.noEnemyHitedSnd, 2);
    EXPECT_EQ(hub.clipped, 1);
  }
  EXPECT_EQ(shockFrames, (std::vector<int>{30, 36, 42}));
}

// A shock: the charge falls to 25, the screen shakes, a spark flies at the finger and the enemy
// is thrown. Its jump is lopsided by design: x moves by speedX before the sign draws and
// again after, so a flipped speedX brings it back (0.3 x 100 flips, 0.9 x 100 does not).
TEST(Electricity, AShockThrowsTheEnemyLopsidedly) {
  Shocks shocks;
  auto& hub = shocks.hub;
  shocks.item.fight.game.script([&] { hub.eletrifyTimer = 29; });
  shocks.item.fight.game.runtime().random().script({0.5, 0.5, 0.3, 0.9});
  shocks.item.fight.placeEnemy(350, 300);
  shocks.item.fight.fingerFrame();
  EXPECT_EQ(hub.eletrifyTimer, 25);
  EXPECT_EQ(hub.speedX, -60);
  EXPECT_EQ(hub.speedY, 60);
  EXPECT_EQ(shocks.item.fight.enemy().x(), 350);  // +60, then -60
  EXPECT_EQ(shocks.item.fight.enemy().y(), 360);
  EXPECT_EQ(hub.shake, 50);
  fight::PoolItem& spark = *shocks.item.fight.world().spark[0];
  EXPECT_EQ(spark.currentFrame(), 2);
  EXPECT_EQ(spark.x(), 400);
}

// The 0.9 of a contact frame replaces a bash blow's 5 of the same frame (kept as designed).
TEST(Electricity, ItsDamageReplacesABlowOfTheSameFrame) {
  Shocks shocks;
  auto& fight = shocks.item.fight;
  fight.game.script([&] {
    shocks.hub.knocked = 2;
    shocks.hub.bashTimer = 1;
  });
  fight.placeEnemy(350, 300);
  fight.touchWorld(330, 300);
  fight.fingerFrame();  // the approach: the wait of 1 runs out
  fight.touchWorld(350, 300);
  fight.fingerFrame();  // a blow of 20, then the contact
  EXPECT_EQ(fight.effectsPlayed(48) + fight.effectsPlayed(50) + fight.effectsPlayed(52), 1);
  EXPECT_EQ(shocks.hub.enemyHited, 0.9);
}

// ---- Chopsticks ----

// The finger at (400, 300) puts the tips at (300, 300); the enemy, out of reach at the take, is
// put at (300, 345), its middle on the tips, and picked up in the next frame.
struct Pinch {
  ItemInUse item{6, 500, 100};
  shell::MainTimeline& hub = item.hub;
  zt::FingerFight& fight = item.fight;
  Pinch() {
    fight.placeEnemy(300, 345);
    fight.fingerFrame();
  }
};

// A hold carries the enemy beside the finger for 49 frames, throws it in the 50th and frees the
// chopsticks in the 55th; the chopsticks show its progress.
TEST(Chopsticks, CarryFor49FramesThrowInThe50thReleaseInThe55th) {
  Pinch pinch;
  auto& hub = pinch.hub;
  EXPECT_EQ(hub.bagetteTaken, 2);
  EXPECT_EQ(hub.bagetteTakenStade, 1);
  for (int frame = 1; frame <= 49; ++frame) {
    pinch.fight.game.script([&] { hub.knocked = 2; });
    pinch.fight.fingerFrame();
    ASSERT_EQ(hub.bagetteTakenStade, 1 + 2 * frame);
    ASSERT_EQ(hub.knocked, 1);
  }
  EXPECT_EQ(pinch.fight.enemy().x(), 262);
  EXPECT_EQ(pinch.fight.enemy().y(), 335);
  EXPECT_EQ(pinch.item.weapons().boxx_6->currentFrame(), 99);
  EXPECT_EQ(hub.speedX, 0);
  EXPECT_EQ(hub.blocking, 1);
  EXPECT_GE(hub.shake, 3);
  EXPECT_EQ(pinch.fight.effectsPlayed(146), 0);

  pinch.fight.fingerFrame();  // the 50th
  EXPECT_EQ(pinch.fight.effectsPlayed(146), 1);
  EXPECT_EQ(hub.enemyHited, 25);
  EXPECT_EQ(hub.knocked, 2);
  EXPECT_EQ(hub.knockedTimer, 100);
  EXPECT_EQ(hub.speedX, -20);
  EXPECT_EQ(hub.speedY, -20);
  EXPECT_EQ(pinch.fight.enemy().x(), 242);
  EXPECT_EQ(pinch.fight.enemy().y(), 315);

  pinch.fight.fingerFrames(4);
  EXPECT_EQ(hub.bagetteTaken, 2);
  pinch.fight.fingerFrame();  // the 55th
  EXPECT_EQ(hub.bagetteTaken, 1);
  EXPECT_EQ(pinch.item.weapons().boxx_6->currentFrame(), 111);
  EXPECT_EQ(pinch.fight.effectsPlayed(146), 1);
}

// An enemy already knocked down when the progress reaches 100 is not thrown; the hold still ends
// at 110. The item's end, or another item, ends a hold at once, without a throw.
TEST(Chopsticks, NoThrowOfAKnockedEnemyAndAHoldEndsWithItsItem) {
  {
    SCOPED_TRACE("knocked at 100");
    Pinch pinch;
    pinch.fight.fingerFrames(49);
    pinch.fight.game.script([&] { pinch.hub.knocked = 2; });
    pinch.fight.fingerFrames(5);
    EXPECT_EQ(pinch.fight.effectsPlayed(146), 0);
    EXPECT_EQ(pinch.hub.enemyHited, 0);
    EXPECT_EQ(pinch.hub.bagetteTaken, 2);
    pinch.fight.fingerFrame();
    EXPECT_EQ(pinch.hub.bagetteTaken, 1);
  }
  {
    SCOPED_TRACE("the time runs out");
    Pinch pinch;
    pinch.fight.fingerFrames(10);
    pinch.fight.game.script([&] { pinch.hub.wpTimer = 0; });
    pinch.fight.fingerFrame();
    EXPECT_EQ(pinch.hub.wp, 0);
    EXPECT_EQ(pinch.hub.bagetteTaken, 1);
    EXPECT_EQ(pinch.fight.effectsPlayed(146), 0);
  }
  {
    SCOPED_TRACE("another item");
    Pinch pinch;
    pinch.hub.userVars->set(shell::key::wp_n(2), 1);
    pinch.fight.fingerFrames(10);
    pinch.item.request(2);
    pinch.fight.fingerFrame();
    EXPECT_EQ(pinch.hub.wp, 2);
    EXPECT_EQ(pinch.hub.bagetteTaken, 1);
  }
}

// Out of the free fight a hold stands still (the enemy is not carried) and resumes after.
TEST(Chopsticks, AHoldWaitsOutsideTheFreeFight) {
  Pinch pinch;
  pinch.fight.fingerFrames(10);
  pinch.fight.game.script([&] { pinch.hub.act = 0; });
  pinch.fight.touchWorld(500, 200);
  pinch.fight.fingerFrames(5);
  EXPECT_EQ(pinch.hub.bagetteTakenStade, 21);
  EXPECT_EQ(pinch.fight.enemy().x(), 262);
  pinch.fight.freeFight();
  pinch.fight.fingerFrame();
  EXPECT_EQ(pinch.hub.bagetteTakenStade, 23);
  EXPECT_EQ(pinch.fight.enemy().x(), 362);
}

}  // namespace
