#include <gtest/gtest.h>

#include <vector>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "runtime/random/Random.h"
#include "tests/fight/finger/FingerFight.h"

namespace {

// The finger section alone (the fight frozen around it) on level 1, Normal: fingerDegat 1.1.
struct Hit {
  zt::FingerFight fight;
  Hit() {
    fight.isolate();
    zt::holdFinger(fight.game, 400, 300);
    fight.fingerFrame();
  }
  void take(double hited) {
    fight.game.script([&] { fight.hub.hited = hited; });
    fight.game.script([&] { fight.hub.fingerSection(); });
  }
};

// The vibration is 1 ms up to a strength of 5 and 1500 above; the blood layer flashes at 0.45
// below 2 and fully from 2; the shake rises to three times the strength.
TEST(FingerDamage, AHitCostsEnergyVibratesShakesAndFlashesByItsStrength) {
  struct Case {
    double hited, vibration, bloodAlpha, energyLost;
  };
  const std::vector<Case> cases = {
      {0.2, 1, 0.45, 0.22}, {1.99, 1, 0.45, 2.189}, {2, 1, 1, 2.2},
      {5, 1, 1, 5.5},       {5.01, 1500, 1, 5.511}, {20, 1500, 1, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hited);
    Hit hit;
    hit.take(c.hited);
    auto& hub = hit.fight.hub;
    EXPECT_EQ(hit.fight.vibrations(), std::vector<double>{c.vibration});
    EXPECT_DOUBLE_EQ(zt::overlay(hit.fight.game).blood->alpha(), c.bloodAlpha);
    EXPECT_NEAR(hub.energy, 100 - c.energyLost, 1e-9);
    EXPECT_DOUBLE_EQ(hub.shake, c.hited * 3);
    EXPECT_EQ(hub.hited, 0);
  }
}

// A stronger shake already running is kept.
TEST(FingerDamage, TheShakeIsOnlyRaised) {
  Hit hit;
  hit.fight.game.script([&] { hit.fight.hub.shake = 40; });
  hit.take(5);
  EXPECT_EQ(hit.fight.hub.shake, 40);
}

// Requests in one frame do not add up: the strongest wins, and a level's direct write replaces
// whatever is pending.
TEST(FingerDamage, TheStrongestRequestOfAFrameWinsAndADirectWriteReplaces) {
  Hit strongest;
  strongest.fight.game.script([&] {
    fight::raiseTo(strongest.fight.hub.hited, 10);  // a bullet
    fight::raiseTo(strongest.fight.hub.hited, 20);  // a grenade
    fight::raiseTo(strongest.fight.hub.hited, 10);
    strongest.fight.hub.fingerSection();
  });
  EXPECT_NEAR(strongest.fight.hub.energy, 100 - 22, 1e-9);

  Hit direct;
  direct.fight.game.script([&] {
    fight::raiseTo(direct.fight.hub.hited, 10);
    direct.fight.hub.hited = 5;  // level 5's attack
    direct.fight.hub.fingerSection();
  });
  EXPECT_NEAR(direct.fight.hub.energy, 100 - 5.5, 1e-9);
}

// The splash lands within 25 of the finger (rounded halves up: -12.5 is -12, 12.5 is 13) and 50
// higher, scaled by the strength; the pool's cursor wraps after the third splash. The scripted
// draws are all equal, so a splash class that draws its own turn first lands the same.
TEST(FingerDamage, ABloodSplashRestartsOnTheFingerScaledByTheHit) {
  struct Case {
    double random, offset, hited, scale;
  };
  for (const Case& c : std::vector<Case>{{0.25, -12, 20, 1.6}, {0.75, 13, 1, 1.03}}) {
    SCOPED_TRACE(c.random);
    Hit hit;
    const auto& finger = hit.fight.finger();
    hit.fight.game.runtime().random().script({c.random, c.random, c.random});
    hit.take(c.hited);
    fight::PoolItem& splash = *hit.fight.world().blood[0];
    EXPECT_EQ(splash.currentFrame(), 2);
    EXPECT_TRUE(splash.visible());
    EXPECT_EQ(splash.x(), finger.x() + c.offset);
    EXPECT_EQ(splash.y(), finger.y() + c.offset - 50);
    EXPECT_DOUBLE_EQ(splash.scaleX(), c.scale);
    EXPECT_DOUBLE_EQ(splash.scaleY(), c.scale);
  }
  Hit hit;
  for (int i = 0; i < 3; ++i) hit.take(1);
  EXPECT_EQ(hit.fight.hub.blood_nb, 1);
  hit.take(1);
  EXPECT_EQ(hit.fight.hub.blood_nb, 2);
  EXPECT_EQ(hit.fight.world().blood[0]->currentFrame(), 2);
}

// Energy at exactly 0 is death (act 3, a long vibration), once; 0.1 left is not. Later hits
// still cost. Any phase: here the introduction.
TEST(FingerDamage, EnergyAtZeroIsDeathOnce) {
  Hit alive;
  alive.fight.game.script([&] {
    alive.fight.hub.fingerDegat = 1;
    alive.fight.hub.energy = 20.1;
  });
  alive.take(20);
  EXPECT_EQ(alive.fight.hub.act, 0);

  Hit dead;
  auto& hub = dead.fight.hub;
  dead.fight.game.script([&] {
    hub.fingerDegat = 1;
    hub.energy = 20;
  });
  dead.take(20);
  EXPECT_EQ(hub.act, 3);
  EXPECT_EQ(dead.fight.vibrations(), (std::vector<double>{1500, 1500}));  // the hit, the death
  dead.take(20);
  EXPECT_EQ(hub.energy, -20);
  EXPECT_EQ(dead.fight.vibrations().size(), 3u);
}

// Through the fight frame: a hit written while the fight is frozen waits for the next running
// frame; a hit that kills leads to the dead page.
TEST(FingerDamage, AFrozenHitWaitsAndADeadlyOneEndsTheFight) {
  zt::FingerFight fight(2);
  auto& hub = fight.hub;
  zt::holdFinger(fight.game, 400, 300);
  fight.game.script([&] {
    hub.pausedd = 2;
    hub.hited = 20;
  });
  fight.game.step(3);
  EXPECT_EQ(hub.energy, 100);
  fight.game.script([&] { hub.pausedd = 1; });
  fight.game.step();
  EXPECT_EQ(hub.hited, 0);
  EXPECT_LT(hub.energy, 100);
  for (int i = 0; i < 10 && hub.act != 3; ++i) {
    fight.game.script([&] { hub.hited = 20; });
    fight.game.step();
  }
  EXPECT_EQ(hub.act, 3);
  fight.game.step();
  EXPECT_EQ(zt::overlay(fight.game).panell->currentFrame(), 50);
}

}  // namespace
