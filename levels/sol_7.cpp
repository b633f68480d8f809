/*
 * Runs level 7 as a chain of stades: each running frame calls the four stade blocks in a fixed
 * order, then the flame pool, the finger's fire, the flame sound and the pit hint. Each block
 * tests call.at for its stades and moves on with call.go(stade, countdown). A stade entered in one
 * block can therefore run in a later block of the same frame, as 6 does into 7. State that lasts
 * between frames lives in sol_7Vars and in the hub's shared fields. The slams come from a four-row
 * table, and the flames from a pool of ten clips chosen by flame_nb.
 */
#include "levels/sol_7.h"

#include <algorithm>
#include <cmath>

#include "fight/Container_140.h"
#include "fight/Pool.h"
#include "fight/StatusOverlay_Mc.h"
#include "fight/Symbol59_134.h"
#include "levels/Cues.h"
#include "levels/Level7Rules.h"
#include "runtime/random/Random.h"
#include "shell/MainTimeline.h"

namespace levels {

namespace {

// The finisher's fixed points: the low marker of the last slam, which is also the point the
// finger must be near to fire, and the beam's heat point that the flames must reach.
constexpr double kLowMarkerX = 103;
constexpr double kLowMarkerY = 260;
constexpr double kHeatX = 120;
constexpr double kHeatY = 270;
constexpr double kTouchReach = 60;    // the finger on the marker over the enemy or the weapon
constexpr double kSwipeReach = 80;    // a swipe through a marker
constexpr double kSwipeSpeed = 30;    // its speed, stage units per frame
constexpr double kFiringReach = 350;  // the finger's distance to the low marker to fire
constexpr double kWeaponStillTime = 25;

// The four slams of stades 10 to 13: the marker's sign (its pose) and place, the shake, the pair
// of beams (poutre_1 and _2, or _3 and _4) and their frame, the next stade and its countdown, and
// the debris from the marker.
struct Slam {
  MarkerSign sign;
  double x;
  double y;
  double shake;
  int firstBeam;  // 0: poutre_1 and poutre_2; 2: poutre_3 and poutre_4
  double beamFrame;
  double next;
  double timer;
  Debris debris;  // at the marker
};

// Row 0 reads as follows: left sign at (120, 186), shake 45, poutre[0] and poutre[1] to frame 2,
// then stade 11 with a countdown of 120. Rows 2 and 3 send the same beams to frame 3, the second
// slam, with shake 80. The last row goes on to 14.2 with a countdown of 100 instead of 120.
const Slam kSlams[4] = {
    {MarkerSign::left, 120, 186, 45, 0, 2, 11, 120, {5, 1, 0, 0, 30, -5, 4}},
    {MarkerSign::right, 760, 186, 45, 2, 2, 12, 120, {5, 1, 0, 0, -30, -5, 4}},
    {MarkerSign::left, 120, 186, 80, 0, 3, 13, 120, {8, 1, 0, 0, 30, -5, 6}},
    {MarkerSign::right, 760, 186, 80, 2, 3, 14.2, 100, {8, 1, 0, 0, -30, -5, 6}},
};

}  // namespace

void sol_7::setUp(shell::MainTimeline&, fight::Container_140&, sol_7Vars&) {
  // The gun waits above the stage at (460, -300) until stade 5 lets it fall.
  gun->setX(460);
  gun->setY(-300);
}

// The order matters: the stades move first, so the flames, the fire and the arrow see this frame's
// stade and positions.
void sol_7::runningFrame(Call& call) {
  introduction(call);
  fight(call);
  finisher(call);
  burning(call);
  flamePool(call);
  fingersFire(call);
  // The sound is chosen from fireSndOnTimer, which each emitted flame sets to kFireSoundFrames.
  effect(call.hub, fireSoundEffect(call.v.fireSndOnTimer));
  pitHint(call);
}

// ---- Stades 1 to 5: the opening ----

void sol_7::introduction(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_7Vars& v = call.v;

  if (call.at(1)) {
    hub.emotion = 3;
    hub.knocked = 2;
    hub.knockedTimer = 1000;
    holdEnemy(hub, call.world, 260, -100);
    // detectSpeedY starts as NaN, so it is seeded with the drop speed here to give stade 2's
    // landing watch a previous speed.
    if (call.countdown()) {
      call.go(2, 30);
      hub.speedY = 30;
      v.detectSpeedY = hub.speedY;
    }
  }
  // Because of the &&, the landing watch only runs and updates its state while in stade 2.
  if (call.at(2) && landed(call)) {
    effect(hub, 92);
    call.go(3, 50);
    shake(hub, 10);
    debris(hub, {3, 1, 330, 388, 0, -3, 2.5});
  }
  if (call.at(3)) {
    if (call.timer() == 47) debris(hub, {3, 1, 140, 388, 0, -3, 2.5});
    // The block eases toward y 375 by a fifth of the remaining gap each frame, for example 300,
    // then 315, then 327.
    bloc_2->setY(bloc_2->y() + (375 - bloc_2->y()) * 0.2);
    hitt->gotoAndStop(2);
    if (call.countdown()) {
      effect(hub, 94);
      call.go(4, 150);
      shake(hub, 20);
      v.speedBloc = 0.1;
    }
  }
  if (call.at(4)) {
    bloc_2->setY(bloc_2->y() + v.speedBloc);
    hub.speedY = v.speedBloc * 0.7;
    hitt->gotoAndStop(3);
    // The block's speed grows by 10% a frame, starting from 0.1 (about 0.26 after ten frames), and
    // the enemy follows at 70% of it.
    v.speedBloc *= 1.1;
    if (call.countdown()) {
      // Stade 5 keeps the current timer and never counts it down; it ends on the gun's height.
      call.go(5, call.timer());
      v.rebound = 2;
    }
  }
  if (call.at(5)) {
    fight::Symbol129_390& weapon = *gun;
    // gunStep returns the next position, rotation and speeds, scaled by slowmotion; all six values
    // are written back to the clip and the vars.
    GunFlight flight =
        gunStep({weapon.x(), weapon.y(), weapon.rotation(), v.gunSpeedx, v.gunSpeedy, v.gunSpeedr},
                v.slowmotion, kIntroGunDrag);
    weapon.setX(flight.x);
    weapon.setY(flight.y);
    weapon.setRotation(flight.rotation);
    v.gunSpeedx = flight.speedX;
    v.gunSpeedy = flight.speedY;
    v.gunSpeedr = flight.speedR;
    // The first arrival at y 400 kicks the gun up and to the left; setting rebound to 1 makes this
    // happen only once.
    if (v.rebound == 2 && weapon.y() >= 400) {
      effect(hub, 98);
      v.rebound = 1;
      v.gunSpeedx = -20;
      v.gunSpeedy = -25;
      v.gunSpeedr = -80;
    }
    if (v.rebound == 1) {
      // While rising through y 190 to 200 the flight runs at a tenth of its speed; the frame-1
      // test lets the shake and the animation start only from the clip's rest frame.
      if (weapon.y() > 190 && weapon.y() < 200 && v.gunSpeedy < 0) {
        v.slowmotion = 0.1;
        if (weapon.currentFrame() == 1) {
          shake(hub, 8);
          weapon.gotoAndPlay(2);
        }
      } else {
        v.slowmotion = 1;
      }
    }
    // Once far below the stage, the gun is parked at the origin and hidden until stade 14 launches
    // it again.
    if (weapon.y() >= 2000) {
      call.go(6, call.timer());
      weapon.setX(0);
      weapon.setY(0);
      weapon.setVisible(false);
    }
  }
}

// ---- Stades 6 to 8: into the pit, out on the jet, the fight ----

void sol_7::fight(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_7Vars& v = call.v;
  fight::Enemy_Mc& enemy = *call.world.enemy;

  if (call.at(6)) {
    if (hub.act == 2) {
      // Beaten while falling into the pit: on to the finisher, not back into the fight.
      beaten(call);
    } else {
      hub.emotion = 1;
      hub.knocked = 1;
      hub.knockedTimer = 0;
      // Frame 3 of hitt is the pit pose set in stade 4. y 1000 puts him far below, and stade 7
      // raises him 5 a frame, reaching y 200 after 160 frames.
      if (hitt->currentFrame() == 3) enemy.setX(230);
      enemy.setY(1000);
      // Stade 7 is tested later in this same method, so the rise starts in this frame.
      call.go(7, call.timer());
      hub.enemyWeapon = 7;
    }
  }
  if (call.at(7)) {
    pose(hub, 50);
    hub.act = 0;
    hub.knocked = 1;
    hub.speedX = 0;
    hub.speedY = 0;
    enemy.setY(enemy.y() - 5);
    if (enemy.y() <= 200) {
      handOver(hub);
      call.go(8, call.timer());
      // The attack timers restart from their start values, so the fight opens with a full attack.
      v.attackTimer = v.attackTimer_st;
      v.attackCooling = 0;
      hub.speedY = -5;
      if (hitt->currentFrame() == 3) hub.speedX = 12;
    }
    // The jet: one flame a frame, down below him.
    double spread = rt::random() * 30 - 15;
    // The spread of -15 to 15 sways the jet's aim. These flames pass false, so they never heat the
    // beam.
    emitFlame(call, enemy.x(), enemy.y() - 45, enemy.x() + spread, enemy.y() + 100, false);
  }
  if (call.at(8)) {
    // fightRules updates the round. Only the fields copied back below change level or hub state;
    // act, bagetteTaken, the start values and the enemy's y are inputs only.
    FightRound round{v.attackCooling, v.attackCooling_st, v.attackTimer,   v.attackTimer_st,
                     v.flameTimer,    v.flameTimer_st,    v.fromKnocked,   v.energyToKnocked,
                     hub.act,         hub.reloading,      hub.emotion,     hub.attackingTimer,
                     hub.knocked,     hub.knockedTimer,   hub.enemyEnergy, hub.bagetteTaken,
                     hub.shake,       enemy.y()};
    FightOutcome outcome = fightRules(round);
    v.attackCooling = round.attackCooling;
    v.attackTimer = round.attackTimer;
    v.flameTimer = round.flameTimer;
    v.fromKnocked = round.fromKnocked;
    v.energyToKnocked = round.energyToKnocked;
    hub.reloading = round.reloading;
    hub.emotion = round.emotion;
    hub.attackingTimer = round.attackingTimer;
    hub.knocked = round.knocked;
    hub.knockedTimer = round.knockedTimer;
    hub.enemyEnergy = round.enemyEnergy;
    hub.shake = round.shake;
    if (outcome.flame) {
      fight::Finger_Mc& finger = *call.world.finger;
      emitFlame(call, enemy.x(), enemy.y() - 45, finger.x(), finger.y() + 50, true);
    }
    if (outcome.pit) {
      effect(hub, 230);
      // A fall into the pit returns to stade 6, unless the same outcome also beats him, in which
      // case beaten() wins.
      if (!outcome.beaten) call.go(6, call.timer());
    }
    if (outcome.beaten) beaten(call);
  }
}

void sol_7::beaten(Call& call) {
  fight::Enemy_Mc& enemy = *call.world.enemy;
  call.go(9, 100);
  // He is thrown toward x 600 with a fifth of the gap as speed: from x 300 that gives speedX 60.
  call.hub.speedX = (600 - enemy.x()) * 0.2;
  call.hub.speedY = -20;
  enemy.setY(350);
}

// ---- Stades 9 to 14.2: the slams ----

void sol_7::finisher(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Enemy_Mc& enemy = *call.world.enemy;

  if (call.at(9)) {
    // The beaten enemy is kept at x 375 or more and y 480 or less while he settles.
    if (enemy.x() < 375) enemy.setX(375);
    if (enemy.y() > 480) enemy.setY(480);
    if (landed(call)) {
      // The marker keeps the sign it had.
      LevelMarker_Mc& marker = *redCercle;
      marker.setX(enemy.x());
      marker.setY(enemy.y());
      marker.setVisible(true);
      if (fingerOnMarker(call, kTouchReach)) {
        hideMarker();
        call.go(10, 120);
        shake(hub, 8);
        effect(hub, 90);
      }
    }
  }
  // Rows 0 to 3 serve stades 10 to 13. A stade entered by one row is also run by the next row in
  // the same frame, which places its marker.
  for (int row = 0; row < 4; ++row)
    if (call.at(10 + row)) slamStade(call, row);
  // This block comes before the 14.2 test, so a return from 14.2 to 14 starts carrying on the next
  // frame.
  if (call.at(14)) {
    carry(call);
    showMarker(kLowMarkerX, kLowMarkerY, MarkerSign::down);
    fight::Finger_Mc& finger = *call.world.finger;
    // The finisher needs a downward swipe within 80 of the low marker and at a speed of at least
    // 30.
    if (markerPassed(hub, finger.x(), finger.y(), MarkerSign::down, kSwipeReach, kSwipeSpeed)) {
      call.go(15, 20);
      shake(hub, 100);
      effect(hub, 38);
      hideMarker();
      // The debris and the weapon start from the marker's place, which is the low marker point.
      double x = redCercle->x();
      double y = redCercle->y();
      debris(hub, {5, 1, x, y, 0, -20, 4});
      fight::Symbol129_390& weapon = *gun;
      weapon.setX(x);
      weapon.setY(y);
      weapon.setRotation(-75);
      // The weapon, hidden since stade 5, flies up and to the right, spinning 60 degrees a frame,
      // for stade 15 to settle.
      call.v.gunSpeedx = 30;
      call.v.gunSpeedy = -20;
      call.v.gunSpeedr = 60;
      weapon.setVisible(true);
      hub.emotion = 3;
      hub.enemyWeapon = 1;
      poutre[1]->gotoAndStop(3);
      poutre[1]->gotoAndStop(4);
      hub.enemyHited = 1;
      enemy.setVisible(false);
      effect(hub, 232);
    }
  }
  // Stade 14.2 follows the last slam. Its marker appears only once he has landed.
  if (call.at(14.2) && landed(call)) {
    showMarker(enemy.x(), enemy.y(), MarkerSign::touch);
    if (fingerOnMarker(call, kTouchReach)) {
      hideMarker();
      call.go(14, call.timer());
      shake(hub, 8);
      effect(hub, 90);
    }
  }
}

void sol_7::slamStade(Call& call, int row) {
  // The row is 0 to 3, as passed by finisher; the table is indexed without a check.
  const Slam& slam = kSlams[row];
  shell::MainTimeline& hub = call.hub;
  carry(call);
  LevelMarker_Mc& marker = *redCercle;
  // The sign's enum value is used directly as the frame of the marker's box.
  marker.boxx->gotoAndStop(static_cast<double>(slam.sign));
  marker.setX(slam.x);
  marker.setY(slam.y);
  // Only in stade 13 is the marker shown before the countdown ends; the other slams show it once
  // the countdown is over.
  if (call.at(13)) marker.setVisible(true);
  // Until the countdown ends, no swipe is accepted; after that, every frame tests the swipe.
  if (!call.countdown()) return;
  marker.setVisible(true);
  fight::Finger_Mc& finger = *call.world.finger;
  if (!markerPassed(hub, finger.x(), finger.y(), slam.sign, kSwipeReach, kSwipeSpeed)) return;
  call.go(slam.next, slam.timer);
  shake(hub, slam.shake);
  randomEffect(hub, 32, 2);
  poutre[slam.firstBeam]->gotoAndStop(slam.beamFrame);
  poutre[slam.firstBeam + 1]->gotoAndStop(slam.beamFrame);
  hideMarker();
  // The table's debris is copied and moved to where the marker stands.
  Debris burst = slam.debris;
  burst.x = marker.x();
  burst.y = marker.y();
  debris(hub, burst);
}

void sol_7::carry(Call& call) {
  fight::Finger_Mc& finger = *call.world.finger;
  holdEnemy(call.hub, call.world, finger.x(), finger.y());
}

bool sol_7::landed(Call& call) {
  sol_7Vars& v = call.v;
  // The watch works on copies of the four fields; watchLanding updates them, and all four are
  // written back whatever it returns.
  LandingWatch watch{v.detectSpeedY, v.detectStade, v.timer, call.hub.shake};
  bool still = watchLanding(watch, call.hub.speedX, call.hub.speedY, kStillTime);
  v.detectSpeedY = watch.detectSpeedY;
  v.detectStade = watch.detectStade;
  v.timer = watch.timer;
  call.hub.shake = watch.shake;
  return still;
}

bool sol_7::fingerOnMarker(Call& call, double reach) const {
  fight::Finger_Mc& finger = *call.world.finger;
  return onMarker(markerDistance(finger.x(), finger.y()), reach);
}

// ---- Stades 15 to 17: the weapon and the burning beam ----

void sol_7::burning(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_7Vars& v = call.v;

  if (call.at(15)) {
    hub.knocked = 1;
    hub.speedX = 0;
    hub.speedY = 0;
    fight::Symbol129_390& weapon = *gun;
    // gunOnFloor adjusts the flight against the floor first, then gunStep moves it with the
    // finisher's drag.
    GunFlight flight = gunOnFloor(
        {weapon.x(), weapon.y(), weapon.rotation(), v.gunSpeedx, v.gunSpeedy, v.gunSpeedr});
    flight = gunStep(flight, v.slowmotion, kFinisherGunDrag);
    weapon.setX(flight.x);
    weapon.setY(flight.y);
    weapon.setRotation(flight.rotation);
    v.gunSpeedx = flight.speedX;
    v.gunSpeedy = flight.speedY;
    v.gunSpeedr = flight.speedR;
    // While the two speeds add up to more than 2 units a frame, v.timer is held at 25, so the
    // weapon must lie nearly still for that long before its marker appears.
    if (std::abs(v.gunSpeedx) + std::abs(v.gunSpeedy) > 2) {
      v.timer = kWeaponStillTime;
    } else if (call.countdown()) {
      v.gunSpeedx = 0;
      v.gunSpeedy = 0;
      v.gunSpeedr = 0;
      showMarker(weapon.x(), weapon.y(), MarkerSign::touch);
      if (fingerOnMarker(call, kTouchReach)) {
        call.go(16, call.timer());
        hideMarker();
        // The marker is parked on the low marker point, so stade 16's firing distance is measured
        // from (103, 260).
        redCercle->setX(kLowMarkerX);
        redCercle->setY(kLowMarkerY);
      }
    }
  }
  if (call.at(16)) {
    hub.speedX = 0;
    hub.speedY = 0;
    holdGun(call);
    fight::Finger_Mc& finger = *call.world.finger;
    // The finger fires when within 350 of that point. With flameTimer_st 2 the timer runs 2, 1, 0,
    // so a flame leaves every third frame, aimed 200 to the left of the finger and able to heat
    // the beam.
    if (fingerOnMarker(call, kFiringReach)) {
      if (hub.shake < 6) hub.shake = 6;
      if (v.flameTimer > 0) {
        v.flameTimer -= 1;
      } else {
        v.flameTimer = v.flameTimer_st;
        emitFlame(call, gun->x() - 30, gun->y() + 10, finger.x() - 200, finger.y(), true);
      }
    }
    // The heat goes through coolBeam each frame. The meter is set only while the low beam shows
    // frame 4, the frame that has boxx_4.
    v.burn = coolBeam(v.burn);
    fight::crovet_level7_01_365& beam = *lowBeam;
    if (beam.currentFrame() == 4) beam.boxx_4->gotoAndStop(heatMeterFrame(v.burn));
  }
  if (call.at(17)) {
    hub.speedX = 0;
    hub.speedY = 0;
    holdGun(call);
    // The countdown of 200 comes from flamePool, at the moment the beam burns out.
    if (call.countdown()) chainToClosing(call);
  }
}

void sol_7::holdGun(Call& call) {
  fight::Finger_Mc& finger = *call.world.finger;
  HeldGun held = heldGun(finger.x(), finger.y());
  fight::Symbol129_390& weapon = *gun;
  weapon.setRotation(held.rotation);
  // scaleX -1 mirrors the weapon in the finger's hand.
  weapon.setScaleX(-1);
  weapon.setX(held.x);
  weapon.setY(held.y);
}

void sol_7::chainToClosing(Call& call) {
  shell::MainTimeline& hub = call.hub;
  // The level is hidden and faded before level 8's sky and container frame are set.
  setVisible(false);
  setAlpha(0);
  hub.interr->blackk->gotoAndPlay(1);
  hub.cleanCnt();
  hub.lvl = 8;
  hub.sky->gotoAndStop(hub.lvl);
  hub.cnt->gotoAndStop(hub.lvl);
  // Level 7 is over: its handler stops here (hidden on the stage, it would chain again).
  removeEventListener(rt::Event::ENTER_FRAME, static_cast<Level*>(this), &Level::prog);
}

// ---- Every running frame, after the stades ----

void sol_7::emitFlame(Call& call, double x, double y, double aimX, double aimY, bool heats) {
  sol_7Vars& v = call.v;
  // fight::take hands the pool's flame picked by flame_nb to the lambda.
  fight::take(f, v.flame_nb, [&](fight::FireBall2_388& flame) {
    flame.setX(x);
    flame.setY(y);
    // The speed is derived from the vector from the start point to the aim. The flame is then
    // pushed two x steps and four y steps ahead, so it does not appear on its origin.
    FlameSpeed speed = flameSpeed(aimX - flame.x(), aimY - flame.y());
    flame.speedX = speed.x;
    flame.speedY = speed.y;
    flame.setX(flame.x() + 2 * flame.speedX);
    flame.setY(flame.y() + 4 * flame.speedY);
    flame.setAlpha(1);
    flame.setScaleX(1);
    flame.setScaleY(flame.scaleX());
    if (heats) flame.canTouch = 2;
    v.fireSndOnTimer = kFireSoundFrames;
  });
}

void sol_7::flamePool(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_7Vars& v = call.v;
  fight::Finger_Mc& finger = *call.world.finger;
  // Only flames on frame 2 are in flight; frame 1 is the idle pool, and a faded-out flame returns
  // there.
  for (auto& child : f) {
    fight::FireBall2_388& flame = *child;
    if (flame.currentFrame() != 2) continue;
    FlameMotion motion = flameStep({flame.x(), flame.y(), flame.rotation(), flame.alpha(),
                                    flame.scaleX(), flame.scaleY(), flame.speedX, flame.speedY});
    flame.setAlpha(motion.alpha);
    flame.setScaleX(motion.scaleX);
    flame.setScaleY(motion.scaleY);
    flame.setX(motion.x);
    flame.setY(motion.y);
    flame.setRotation(motion.rotation);
    flame.speedX = motion.speedX;
    flame.speedY = motion.speedY;
    if (flame.alpha() <= 0) flame.gotoAndStop(1);
    // Burning the finger, in the fight only.
    if (hub.act == 1 && distance(finger.x(), finger.y(), flame.x(), flame.y()) <= kFlameReach) {
      flame.gotoAndStop(1);
      hub.hited = 0.2;
      if (v.burningTimer <= 0) effect(hub, 100);
      v.burningTimer = std::min(v.burningTimer + kBurnPerFlame, kMaxBurning);
    }
    // Heating the beam, each flame once.
    if (call.at(16) && flame.canTouch == 2 &&
        distance(flame.x(), flame.y(), kHeatX, kHeatY) <= kFlameReach) {
      flame.canTouch = 1;
      v.burn += kHeatPerFlame;
      if (v.burn >= kBurntHeat) {
        poutre[1]->gotoAndStop(5);
        call.go(17, 200);
        v.burningTimer = kMaxBurning;
      }
      if (v.burningTimer <= 2) effect(hub, 152);
      v.burningTimer = std::min(v.burningTimer + kBurnPerFlame, kMaxBurning);
    }
  }
}

void sol_7::fingersFire(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_7Vars& v = call.v;
  fight::crovet_level7_05_375& burning = *fire;
  // While burningTimer lasts, the fire follows the finger in the fight. From stade 16 on it
  // flickers within 5 units of the heat point instead.
  if (v.burningTimer > 0) {
    burning.setScaleX(1);
    burning.setScaleY(burning.scaleX());
    v.burningTimer -= 1;
    if (call.at(16) && v.burningTimer == 1) effect(hub, 154);
    if (hub.shake <= 10) hub.shake = 10;
    burning.gotoAndStop(2);
    if (hub.act == 1) {
      fight::Finger_Mc& finger = *call.world.finger;
      burning.setX(finger.x());
      burning.setY(finger.y());
      burning.setRotation(hub.fingerSpeedX);
    }
    if (v.stade >= 16) {
      double x = 120 + rt::random() * 10 - 5;
      double y = 270 + rt::random() * 10 - 5;
      burning.setX(x);
      burning.setY(y);
    }
  } else if (burning.currentFrame() == 2) {
    burning.setScaleX(burning.scaleX() * 0.9);
    if (burning.scaleX() < 0.1) {
      burning.setScaleX(1);
      burning.gotoAndStop(1);
    }
    burning.setScaleY(burning.scaleX());
  }
}

void sol_7::pitHint(Call& call) {
  // The arrow shows only in the fight, while the knocked enemy lies at y 480 or above.
  greenArrow->setVisible(call.at(8) && call.hub.knocked == 2 && call.world.enemy->y() <= 480);
}

}  // namespace levels
