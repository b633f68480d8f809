#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "levels/Level7Rules.h"

namespace {

using levels::FightRound;

// Steps 3 to 6 of the gun step, each on the value left by the one before.
TEST(Level7Rules, TheGunsFallSpeed) {
  struct Case {
    double speedY, slowmotion, after;
  };
  const std::vector<Case> cases = {
      {0, 1, 1.1},         // at rest: the top of an arc, 1, then falling: grown
      {-0.5, 1, 1.1},      // the top band starts at -0.5 included
      {0.99, 1, 1.1},      // and ends below 1
      {10, 1, 11},         // falling: 10 % more
      {46, 1, 50},         // 50.6 is held at 50
      {50, 1, 50},         // the top speed
      {-25, 1, -22.5},     // rising: 10 % less
      {-25, 0.1, -24.75},  // in slow motion: 1 % less
      {-0.55, 1, 1.1},     // slowed into the band: turned over and grown
      {10, 0.1, 10.1},     // slow motion falls 1 % faster
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speedY << " at " << c.slowmotion);
    EXPECT_DOUBLE_EQ(levels::gunFallSpeed(c.speedY, c.slowmotion), c.after);
  }
}

// The gun's first frames from its parking place, its bounce speeds and the slow-motion frame.
TEST(Level7Rules, TheGunStep) {
  levels::GunFlight gun{460, -300, 0, 0, 0, 0};
  gun = levels::gunStep(gun, 1, levels::kIntroGunDrag);
  EXPECT_DOUBLE_EQ(gun.y, -300);  // no speed yet: it hangs, and starts to fall
  EXPECT_DOUBLE_EQ(gun.speedY, 1.1);
  gun = levels::gunStep(gun, 1, levels::kIntroGunDrag);
  EXPECT_DOUBLE_EQ(gun.y, -298.9);
  EXPECT_DOUBLE_EQ(gun.speedY, 1.1 * 1.1);

  // The bounce: the speeds of the bounce, one frame on at full speed and one in slow motion.
  levels::GunFlight bounced{460, 400, 10, -20, -25, -80};
  levels::GunFlight full = levels::gunStep(bounced, 1, levels::kIntroGunDrag);
  EXPECT_DOUBLE_EQ(full.x, 440);
  EXPECT_DOUBLE_EQ(full.y, 375);
  EXPECT_DOUBLE_EQ(full.rotation, -70);
  EXPECT_DOUBLE_EQ(full.speedX, -18);
  EXPECT_DOUBLE_EQ(full.speedY, -22.5);
  EXPECT_DOUBLE_EQ(full.speedR, -76);
  levels::GunFlight slow = levels::gunStep(bounced, 0.1, levels::kIntroGunDrag);
  EXPECT_DOUBLE_EQ(slow.x, 458);
  EXPECT_DOUBLE_EQ(slow.y, 397.5);
  EXPECT_DOUBLE_EQ(slow.rotation, 2);
  EXPECT_DOUBLE_EQ(slow.speedX, -19.8);
  EXPECT_DOUBLE_EQ(slow.speedR, -79.6);

  // Stade 15 drags the gun sideways half as much.
  levels::GunFlight thrown{100, 260, -75, 30, -20, 60};
  EXPECT_DOUBLE_EQ(levels::gunStep(thrown, 1, levels::kFinisherGunDrag).speedX, 28.5);
}

// Speed 15 shared by the two axes, the horizontal part doubled; an aim on the origin: no speed.
TEST(Level7Rules, EmissionSpeeds) {
  struct Case {
    double distX, distY, speedX, speedY;
  };
  const std::vector<Case> cases = {
      {100, 0, 30, 0},                        // straight right: 15 doubled
      {0, 100, 0, 15},                        // straight down
      {-30, 10, -22.5, 3.75},                 // 3/4 and 1/4 of 15
      {-200, -200, -15, -7.5}, {0, 0, 0, 0},  // the aim on the flame's own origin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distX << ", " << c.distY);
    levels::FlameSpeed speed = levels::flameSpeed(c.distX, c.distY);
    EXPECT_DOUBLE_EQ(speed.x, c.speedX);
    EXPECT_DOUBLE_EQ(speed.y, c.speedY);
    EXPECT_FALSE(std::isnan(speed.x) || std::isnan(speed.y));
  }
}

// A flame slows its fall, turns at 0.5 and rises ever faster.
TEST(Level7Rules, TheFlamePoolUpdate) {
  struct Case {
    double speedY, after;
  };
  const std::vector<Case> rise = {
      {10, 9.7},       // falling: 3 % slower
      {0.51, -1.05},   // slowed to 0.4947: turned to -1, then rising 5 % faster
      {0.5, -1.05},    // 0.5 itself turns
      {-0.99, -1.05},  // above -1: turned
      {-1, -1.05},     // -1 rises faster
      {-4, -4.2},
  };
  for (const Case& c : rise) {
    SCOPED_TRACE(c.speedY);
    EXPECT_DOUBLE_EQ(levels::flameRiseSpeed(c.speedY), c.after);
  }

  levels::FlameMotion flame{100, 200, 0, 1, 1, 1, 20, 10};
  flame = levels::flameStep(flame);
  EXPECT_DOUBLE_EQ(flame.alpha, 0.98);
  EXPECT_DOUBLE_EQ(flame.scaleX, 1.1);
  EXPECT_DOUBLE_EQ(flame.scaleY, 1.13);
  EXPECT_DOUBLE_EQ(flame.x, 120);
  EXPECT_DOUBLE_EQ(flame.y, 210);
  EXPECT_DOUBLE_EQ(flame.rotation, -50);  // leaning on the speed it moved with
  EXPECT_DOUBLE_EQ(flame.speedX, 19);
  EXPECT_DOUBLE_EQ(flame.speedY, 9.7);
  // Fifty frames fade it out.
  for (int frame = 2; frame <= 50; ++frame) flame = levels::flameStep(flame);
  EXPECT_LE(flame.alpha, 1e-9);
}

// 102 in the frame of an emission and the nine after it, then 104 on every frame.
TEST(Level7Rules, TheFireSoundSequence) {
  double timer = levels::kFireSoundFrames;
  std::vector<double> played;
  for (int frame = 0; frame < 12; ++frame) played.push_back(levels::fireSoundEffect(timer));
  EXPECT_EQ(played,
            (std::vector<double>{102, 102, 102, 102, 102, 102, 102, 102, 102, 102, 104, 104}));
  EXPECT_EQ(timer, 0);
  double unset = std::nan("");
  EXPECT_EQ(levels::fireSoundEffect(unset), 104);
}

// One shake per slowing-down, the still countdown restarted by motion.
TEST(Level7Rules, TheLandingWatch) {
  levels::LandingWatch watch{30, std::nan(""), 30, 0};
  // Falling faster: no shake, the countdown held at 30.
  EXPECT_FALSE(levels::watchLanding(watch, 0, 33, levels::kStillTime));
  EXPECT_EQ(watch.detectStade, 2);
  EXPECT_EQ(watch.shake, 0);
  // The landing: speed 0 after 33, the first slowing frame shakes by 3 x |speedY|.
  EXPECT_FALSE(levels::watchLanding(watch, 0, -9, levels::kStillTime));
  EXPECT_EQ(watch.shake, 27);
  EXPECT_EQ(watch.timer, 30);
  watch.shake = 0;
  // Still slowing: no second shake.
  EXPECT_FALSE(levels::watchLanding(watch, 0, -10, levels::kStillTime));
  EXPECT_EQ(watch.shake, 0);
  // Lying still: 30 frames counted, then the exit.
  int frames = 0;
  while (!levels::watchLanding(watch, 0.5, 0, levels::kStillTime)) ++frames;
  EXPECT_EQ(frames, 30);
  // A move of more than 2 in total restarts the countdown.
  watch.timer = 5;
  EXPECT_FALSE(levels::watchLanding(watch, 1.5, -1, levels::kStillTime));
  EXPECT_EQ(watch.timer, 30);
}

FightRound standingRound() {
  FightRound r{};
  r.attackCooling = 0;
  r.attackCooling_st = 150;
  r.attackTimer = 250;
  r.attackTimer_st = 250;
  r.flameTimer = 0;
  r.flameTimer_st = 2;
  r.fromKnocked = 1;
  r.energyToKnocked = 80;
  r.act = 1;
  r.reloading = 1;
  r.emotion = 1;
  r.attackingTimer = 15;
  r.knocked = 1;
  r.knockedTimer = 150;
  r.enemyEnergy = 100;
  r.bagetteTaken = 1;
  r.shake = 0;
  r.enemyY = 400;
  return r;
}

// The rules of stade 8, one frame each, from a standing enemy at the start of an attack.
TEST(Level7Rules, TheFightRuleTable) {
  struct Row {
    const char* what;
    void (*given)(FightRound&);
    void (*expect)(const FightRound&, const levels::FightOutcome&);
  };
  const std::vector<Row> rows = {
      {"a flame when the countdown is out", [](FightRound&) {},
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_TRUE(out.flame);
         EXPECT_EQ(r.flameTimer, 2);
         EXPECT_EQ(r.shake, 6);
         EXPECT_EQ(r.attackTimer, 249);
         EXPECT_EQ(r.attackingTimer, 1000000);
         EXPECT_EQ(r.reloading, 1);
         EXPECT_EQ(r.emotion, 1);
       }},
      {"no flame while the countdown runs; a stronger shake is kept",
       [](FightRound& r) {
         r.flameTimer = 2;
         r.shake = 9;
       },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_FALSE(out.flame);
         EXPECT_EQ(r.flameTimer, 1);
         EXPECT_EQ(r.shake, 9);
       }},
      {"the attack's last frame starts the cool-down", [](FightRound& r) { r.attackTimer = 1; },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_TRUE(out.flame);
         EXPECT_EQ(r.attackCooling, 150);
         EXPECT_EQ(r.attackTimer, 250);
       }},
      {"cooling down: reloading, face 4", [](FightRound& r) { r.attackCooling = 10; },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_FALSE(out.flame);
         EXPECT_EQ(r.attackCooling, 9);
         EXPECT_EQ(r.reloading, 2);
         EXPECT_EQ(r.emotion, 4);
         EXPECT_EQ(r.attackingTimer, 15);
       }},
      {"below the floor: raised to it and knocked down", [](FightRound& r) { r.enemyEnergy = 70; },
       [](const FightRound& r, const levels::FightOutcome&) {
         EXPECT_EQ(r.enemyEnergy, 80);
         EXPECT_EQ(r.knocked, 2);
         EXPECT_EQ(r.knockedTimer, 200);
         EXPECT_EQ(r.attackCooling, 300);
         EXPECT_EQ(r.fromKnocked, 2);
       }},
      {"at the floor: left standing", [](FightRound& r) { r.enemyEnergy = 80; },
       [](const FightRound& r, const levels::FightOutcome&) {
         EXPECT_EQ(r.knocked, 1);
         EXPECT_EQ(r.enemyEnergy, 80);
       }},
      {"up again after the rule's knock-down: 20 back",
       [](FightRound& r) {
         r.fromKnocked = 2;
         r.enemyEnergy = 75;
       },
       [](const FightRound& r, const levels::FightOutcome&) {
         EXPECT_EQ(r.enemyEnergy, 95);
         EXPECT_EQ(r.fromKnocked, 1);
         EXPECT_EQ(r.knocked, 1);
       }},
      {"up again and still below the floor: knocked down at once",
       [](FightRound& r) {
         r.fromKnocked = 2;
         r.enemyEnergy = 50;
       },
       [](const FightRound& r, const levels::FightOutcome&) {
         EXPECT_EQ(r.enemyEnergy, 80);
         EXPECT_EQ(r.knocked, 2);
         EXPECT_EQ(r.fromKnocked, 2);
       }},
      {"lying: the rule leaves the energy alone",
       [](FightRound& r) {
         r.knocked = 2;
         r.enemyEnergy = 10;
         r.fromKnocked = 2;
       },
       [](const FightRound& r, const levels::FightOutcome&) {
         EXPECT_EQ(r.enemyEnergy, 10);
         EXPECT_EQ(r.fromKnocked, 2);
       }},
      {"a fall into the pit lowers the floor",
       [](FightRound& r) {
         r.enemyY = 501;
         r.fromKnocked = 2;
         r.knocked = 2;
       },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_TRUE(out.pit);
         EXPECT_FALSE(out.beaten);
         EXPECT_EQ(r.energyToKnocked, 60);
         EXPECT_EQ(r.fromKnocked, 1);
       }},
      {"at y 500 he is not in the pit yet", [](FightRound& r) { r.enemyY = 500; },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_FALSE(out.pit);
         EXPECT_EQ(r.energyToKnocked, 80);
       }},
      {"held by the chopsticks he does not fall",
       [](FightRound& r) {
         r.enemyY = 900;
         r.bagetteTaken = 2;
       },
       [](const FightRound&, const levels::FightOutcome& out) { EXPECT_FALSE(out.pit); }},
      {"beaten: on to the finisher",
       [](FightRound& r) {
         r.act = 2;
         r.knocked = 2;
         r.enemyEnergy = 0;
       },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_TRUE(out.beaten);
         EXPECT_EQ(r.enemyEnergy, 0);
       }},
      {"beaten in the pit: the fall still counts, he stays beaten",
       [](FightRound& r) {
         r.act = 2;
         r.knocked = 2;
         r.enemyEnergy = 0;
         r.enemyY = 700;
       },
       [](const FightRound& r, const levels::FightOutcome& out) {
         EXPECT_TRUE(out.pit);
         EXPECT_TRUE(out.beaten);
         EXPECT_EQ(r.energyToKnocked, 60);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FightRound round = standingRound();
    row.given(round);
    levels::FightOutcome out = levels::fightRules(round);
    row.expect(round, out);
  }
}

// With the start values an attack is 250 frames with a flame every third frame, then 150 of rest.
TEST(Level7Rules, AnAttackCycle) {
  FightRound round = standingRound();
  round.enemyEnergy = 100;
  int flames = 0;
  int frame = 0;
  while (round.attackCooling == 0 && frame < 1000) {
    ++frame;
    if (levels::fightRules(round).flame) ++flames;
  }
  EXPECT_EQ(frame, 250);
  EXPECT_EQ(flames, 84);  // frames 1, 4, ..., 250
  int rest = 0;
  while (round.attackCooling > 0) {
    levels::fightRules(round);
    ++rest;
  }
  EXPECT_EQ(rest, 150);
}

// Stade 15: the thrown weapon bounces on y 400 while it falls faster than 4, then lies flat.
TEST(Level7Rules, TheWeaponOnTheFloor) {
  struct Case {
    const char* what;
    levels::GunFlight before, after;
  };
  const std::vector<Case> cases = {
      {"above the floor: untouched", {100, 399, -75, 10, 20, 30}, {100, 399, -75, 10, 20, 30}},
      {"on the floor exactly: untouched", {100, 400, -75, 10, 20, 30}, {100, 400, -75, 10, 20, 30}},
      {"a fast fall bounces", {100, 420, -75, 10, 20, 30}, {100, 400, -75, -10, -6.8, -30}},
      {"4 is not fast: settles", {100, 410, -40, 10, 4, 30}, {100, 400, -28, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    levels::GunFlight gun = levels::gunOnFloor(c.before);
    EXPECT_DOUBLE_EQ(gun.x, c.after.x);
    EXPECT_DOUBLE_EQ(gun.y, c.after.y);
    EXPECT_DOUBLE_EQ(gun.rotation, c.after.rotation);
    EXPECT_DOUBLE_EQ(gun.speedX, c.after.speedX);
    EXPECT_DOUBLE_EQ(gun.speedY, c.after.speedY);
    EXPECT_DOUBLE_EQ(gun.speedR, c.after.speedR);
  }
  // Thrown as the last slam throws it, it comes to rest on the floor: from then on it moves by
  // less than 2 a frame (the fall rule's 1.1, put back on the floor the frame after).
  levels::GunFlight gun{103, 260, -75, 30, -20, 60};
  auto still = [](const levels::GunFlight& g) {
    return std::abs(g.speedX) + std::abs(g.speedY) <= 2;
  };
  int frames = 0;
  for (; frames < 300 && !(still(gun) && gun.y >= 399); ++frames)
    gun = levels::gunStep(levels::gunOnFloor(gun), 1, levels::kFinisherGunDrag);
  EXPECT_LT(frames, 300);
  for (int frame = 0; frame < 30; ++frame) {
    gun = levels::gunStep(levels::gunOnFloor(gun), 1, levels::kFinisherGunDrag);
    EXPECT_TRUE(still(gun));
    EXPECT_GE(gun.y, 400);
    EXPECT_LE(gun.y, 401.1);
  }
}

// The weapon in hand follows the finger and tilts with its height.
TEST(Level7Rules, TheWeaponInHand) {
  struct Case {
    double fingerX, fingerY, x, y, rotation;
  };
  const std::vector<Case> cases = {
      {300, 0, 270, 20, -50},  // top of the stage
      {300, 240, 270, 260, 0},
      {500, 480, 470, 500, 50},  // bottom
  };
  for (const Case& c : cases) {
    levels::HeldGun gun = levels::heldGun(c.fingerX, c.fingerY);
    EXPECT_DOUBLE_EQ(gun.x, c.x);
    EXPECT_DOUBLE_EQ(gun.y, c.y);
    EXPECT_DOUBLE_EQ(gun.rotation, c.rotation);
  }
}

// The beam cools by 1 a frame, never below 1.
TEST(Level7Rules, TheBeamCools) {
  EXPECT_EQ(levels::coolBeam(0), 1);  // the start value
  EXPECT_EQ(levels::coolBeam(1), 1);
  EXPECT_EQ(levels::coolBeam(1.5), 1);
  EXPECT_EQ(levels::coolBeam(7), 6);
}

// burn x 100 / 300 rounded halves up; never frame 0.
TEST(Level7Rules, TheHeatMeter) {
  struct Case {
    double burn, frame;
  };
  const std::vector<Case> cases = {{1, 1},   {1.4, 1},  {1.5, 1},     {4.4, 1},
                                   {4.5, 2}, {150, 50}, {298.5, 100}, {300, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.burn);
    EXPECT_EQ(levels::heatMeterFrame(c.burn), c.frame);
  }
}

}  // namespace
