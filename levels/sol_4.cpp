/*
 * Runs level 4's script: setUp fills the jet's variables and runningFrame, called every running
 * frame, runs the block of each stade it is at. Stades 1 to 4 pose the held enemy and ease the jet
 * in. Stade 5 is fight, which moves the jet, counts down and launches the rocket and lets fly home
 * it each frame, and applies bashes. Stade 6 is destruction and stade 7 is fall, which ends in the
 * win. State kept between frames (energy, timers, rocket velocity, cloudSpeed) lives in sol_4Vars,
 * and cloudSpeed reads it back through allVars.
 */
#include "levels/sol_4.h"

#include "fight/Pool.h"
#include "levels/Cues.h"
#include "levels/Level4Rules.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"

namespace levels {

using level4::ease;

namespace {

// An explosion of the world's pool at (x, y), scaled (scaleX, scaleY).
void explosion(fight::FightHub& hub, double x, double y, double scaleX, double scaleY) {
  fight::take(hub.cnt->explosion, hub.explosion_nb, [&](fight::PoolItem& item) {
    item.setX(x);
    item.setY(y);
    item.setScaleX(scaleX);
    item.setScaleY(scaleY);
  });
}

// A spark of the world's pool on the finger.
void sparkAtFinger(fight::FightHub& hub, const rt::DisplayObject& finger) {
  fight::take(hub.cnt->spark, hub.spark_nb, [&](fight::PoolItem& item) {
    item.setX(finger.x());
    item.setY(finger.y());
  });
}

}  // namespace

void sol_4::setUp(shell::MainTimeline& hub, fight::Container_140&, sol_4Vars& v) {
  v.energy = 100;
  v.bashTimer = 50;
  v.missileTimer_st = 350;
  // The first launch uses the same start value that each relaunch in fight restores, so every
  // launch waits 350 frames at rest.
  v.missileTimer = v.missileTimer_st;
  v.rocketDistX = 0;
  v.rocketDistY = 0;
  v.rocketSpeed = level4::kRocketSpeed;
  v.rocketHandling = level4::kRocketHandling;
  v.rocketSpeedx = 0;
  v.rocketSpeedy = 0;
  hub.enemyWeapon = 1;
  hub.emotion = 3;
}

double sol_4::cloudSpeed() const {
  return allVars ? allVars->cloudSpeed : rt::NaN;
}

void sol_4::restartAnimation42(fight::Container_140& world) {
  rt::MovieClip& anims = *world.enemy->anims;
  // Stopping on frame 1 first means frame 42 is entered anew, not left as it is when the holder
  // already stands there.
  anims.gotoAndStop(1);
  anims.gotoAndStop(42);
}

void sol_4::jetFollows(Call& call, double x, double y, double factor) {
  fight::crovet_level4_jet_337& plane = *jet;
  plane.setX(ease(plane.x(), x, factor));
  plane.setY(ease(plane.y(), y, factor));
  // Positive when the finger is below the jet. With the finger at y 300 and the jet at y 200,
  // height is 100: the body eases toward 10 degrees and each fin toward -20, 5% of the gap a
  // frame.
  double height = call.world.finger->y() - plane.y();
  plane.setRotation(ease(plane.rotation(), height * 0.1, 0.05));
  for (const char* part : {"rot_1", "rot_2"}) {
    auto& fin = *plane.boxx->child<rt::MovieClip>(part);
    fin.setRotation(ease(fin.rotation(), height * -0.2, 0.05));
  }
}

void sol_4::runningFrame(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  // This is set before the stade blocks, so it holds in every stade.
  hub.shadowForceSpeedX = -20;

  if (call.at(1)) {
    holdEnemy(hub, world, 400, 240);
    shake(hub, 15);
    pose(hub, 42);
    hub.knocked = 2;
    if (!call.countdown()) {
      // While the countdown still runs, effect 70 fires only on the frame the timer reads 195.
      if (call.timer() == 195) effect(hub, 70);
    } else {
      hub.emotion = 4;
      effect(hub, 224);
      restartAnimation42(world);
      call.go(2, 100);
    }
  }
  if (call.at(2)) {
    holdEnemy(hub, world, 400, 240);
    shake(hub, 15);
    hub.knocked = 1;
    if (call.countdown()) {
      call.go(3, 150);
      effect(hub, 76);
    }
  }
  if (call.at(3)) {
    holdEnemy(hub, world, 400, 240);
    shake(hub, 15);
    hub.knocked = 1;
    fight::crovet_level4_jet_337& plane = *jet;
    plane.setX(ease(plane.x(), 480, 0.02));
    plane.setY(ease(plane.y(), 210, 0.02));
    plane.setRotation(ease(plane.rotation(), -8, 0.02));
    // Stade 3 starts with a timer of 150, so this first passes one frame later. Setting emotion to
    // 1 keeps it to a single pass.
    if (call.timer() < 150 && hub.emotion != 1) {
      hub.emotion = 1;
      effect(hub, 212);
      restartAnimation42(world);
    }
    if (call.countdown()) call.go(4, 100);
  }
  if (call.at(4)) {
    fight::crovet_level4_jet_337& plane = *jet;
    rt::MovieClip& animation = *plane.boxx->child<rt::MovieClip>("boxx");
    // The jet's inner animation is started, with effect 80, only while it stands on frame 1.
    if (animation.currentFrame() == 1) {
      animation.gotoAndPlay(2);
      effect(hub, 80);
    }
    hub.speedX = 0;
    hub.speedY = 0;
    shake(hub, 15);
    hub.knocked = 1;
    plane.setX(ease(plane.x(), 480, 0.02));
    plane.setY(ease(plane.y(), 210, 0.02));
    plane.setRotation(ease(plane.rotation(), -8, 0.02));
    if (call.timer() < 150 && hub.emotion != 1) {
      hub.emotion = 1;
      restartAnimation42(world);
    }
    if (call.countdown()) {
      call.go(5, 100);
      // The hand-over comes together with the switch to stade 5, where fight takes over.
      handOver(hub);
    }
  }
  if (call.at(5)) fight(call);
  if (call.at(6)) destruction(call);
  if (call.at(7)) fall(call);
}

void sol_4::fight(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_4Vars& v = call.v;
  fight::crovet_level4_jet_337& plane = *jet;
  fight::Symbol104_348& missile = *rocket;
  fight::Finger_Mc& finger = *world.finger;

  // This only raises the shake, so a stronger one from a hit is kept.
  if (hub.shake < 8) shake(hub, 8);

  fight::Enemy_Mc& enemy = *world.enemy;
  enemy.setVisible(false);
  pose(hub, 0);
  hub.blocking = 2;
  hub.canBlockTimer = 10;
  hub.clipped = 1;
  hub.speedX = 0;
  hub.speedY = 0;
  enemy.setX(plane.x() + 110);
  enemy.setY(plane.y() + 80);

  // The copy is taken before this frame's bash and rocket hits, so their cost shows in enemyEnergy
  // on the next frame.
  hub.enemyEnergy = v.energy;

  jetFollows(call, 180, finger.y(), 0.03);

  // The rocket's countdown, only while it rests; at 0 the launch.
  if (0 < v.missileTimer) {
    // Frame 1 is the rocket at rest and frame 2 is in flight. The countdown pauses while it flies.
    // At 70 left come the warning effect and a long attack wait.
    if (missile.currentFrame() == 1) {
      v.missileTimer -= 1;
      if (v.missileTimer == 70) {
        effect(hub, 132);
        hub.attackingTimer = 1000;
      }
    }
  } else {
    // The launch restarts the flight frame from rest, zeroes the velocity, starts the rocket at
    // the jet and sets canHitJet so the rocket cannot hit the jet it leaves. It also locks bashes
    // for 150 frames.
    v.missileTimer = v.missileTimer_st;
    effect(hub, 66);
    missile.gotoAndStop(1);
    missile.gotoAndStop(2);
    v.rocketSpeedx = 0;
    v.rocketSpeedy = 0;
    v.canHitJet = level4::kCanHitJetAfter;
    missile.setX(plane.x());
    missile.setY(plane.y());
    v.bashTimer = 150;
    shake(hub, 3);
    explosion(hub, missile.x(), missile.y(), 0.3, 0.3);
  }

  hub.attackingShots = 100;
  if (missile.currentFrame() == 2) {
    // While the rocket flies, this shorter attack wait overrides the 1000 set at the warning.
    hub.attackingTimer = 25;
    fly(call);
  }

  // The bash.
  if (0 < v.bashTimer) {
    v.bashTimer -= 1;
  } else if (level4::bashes(hub.fingerSpeedX, hub.fingerSpeedY,
                            distance(finger.x(), finger.y(), plane.x(), plane.y()))) {
    // The jet is pushed by half the finger's speed: a stroke of (40, -10) moves it 20 right and 5
    // up.
    plane.setX(plane.x() + hub.fingerSpeedX * 0.5);
    plane.setY(plane.y() + hub.fingerSpeedY * 0.5);
    for (const char* part : {"rot_1", "rot_2"})
      plane.boxx->child<rt::MovieClip>(part)->setRotation(rt::random() * 60 - 30);
    v.energy -= level4::kBashCost;
    v.bashTimer = 25;
    shake(hub, 50);
    hub.shotsGiven += 1;
    plane.gotoAndPlay(2);
    randomEffect(hub, 46, 2);
    sparkAtFinger(hub, finger);
  }

  if (hub.act == 2) {
    missile.gotoAndStop(1);
    // The rocket is put back at rest before the destruction, so fly no longer runs on it. shots
    // gives the destruction ten explosions.
    call.go(6, 0);
    v.shots = 10;
    effect(hub, 78);
    effect(hub, 72);
  }
}

void sol_4::fly(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_4Vars& v = call.v;
  fight::crovet_level4_jet_337& plane = *jet;
  fight::Symbol104_348& missile = *rocket;
  fight::Finger_Mc& finger = *call.world.finger;

  v.rocketDistX = finger.x() - missile.x();
  v.rocketDistY = finger.y() - missile.y();
  // The rocket's current and wanted velocities go in and come back out. Storing them in v lets the
  // next frame steer on from them.
  level4::RocketSteering s = level4::steerRocket(
      v.rocketDistX, v.rocketDistY, v.rocketSpeed, v.rocketHandling, v.rocketSpeedx, v.rocketSpeedy,
      v.rocketSpeedSx, v.rocketSpeedSy, missile.rotation());
  v.rocketDistTot2 = s.distTot;
  v.rocketSpeedSx = s.wantedX;
  v.rocketSpeedSy = s.wantedY;
  v.rocketSpeedx = s.speedX;
  v.rocketSpeedy = s.speedY;
  missile.setRotation(s.rotation);
  missile.setX(missile.x() + v.rocketSpeedx);
  missile.setY(missile.y() + v.rocketSpeedy);

  if (distance(finger.x(), finger.y(), missile.x(), missile.y()) <= level4::kHitRadius) {
    hub.hited = 20;
    // Back at rest, the launch countdown resumes from the value the launch reset.
    missile.gotoAndStop(1);
    shake(hub, 50);
    explosion(hub, missile.x(), missile.y(), 2, 2);
  }
  double fromJet = distance(plane.x(), plane.y(), missile.x(), missile.y());
  if (fromJet <= level4::kHitRadius && v.canHitJet <= 0) {
    v.energy -= level4::kRocketCost;
    plane.gotoAndPlay(2);
    missile.gotoAndStop(1);
    shake(hub, 50);
    explosion(hub, missile.x(), missile.y(), 2, 2);
  }
  // canHitJet is updated after the jet check, from this frame's distance between the jet and the
  // rocket.
  v.canHitJet = level4::canHitJetAfter(v.canHitJet, fromJet);
}

void sol_4::destruction(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_4Vars& v = call.v;
  holdEnemy(hub, world, 400, 240);
  hub.knocked = 1;
  jetFollows(call, 400, 240, 0.2);
  if (call.countdown()) {
    // The next explosion's wait is written straight into v.timer, from 2 to under 12 frames.
    v.timer = rt::random() * 10 + 2;
    v.shots -= 1;
    // After the tenth explosion the level moves to its second frame for the fall. That frame's
    // explosion below still fires.
    if (v.shots <= 0) {
      call.go(7, 300);
      v.cloudSpeed = 0;
      gotoAndStop(2);
      world.enemy->setX(400);
      world.enemy->setY(400);
    }
    fight::crovet_level4_jet_337& plane = *jet;
    // Each explosion lands within 75 of the jet on each axis, scaled from 2 to under 4.
    double x = plane.x() + rt::random() * 150 - 75;
    double y = plane.y() + rt::random() * 150 - 75;
    double scaleX = rt::random() * 2 + 2;
    double scaleY = rt::random() * 2 + 2;
    explosion(hub, x, y, scaleX, scaleY);
  }
}

void sol_4::fall(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_4Vars& v = call.v;
  holdEnemy(hub, world, 400, 240);
  jet->setVisible(false);
  // The clouds speed up by 0.03 a frame. After 100 frames the speed is 3, so the shake is held at
  // 1.5 or more.
  v.cloudSpeed += 0.03;
  rt::trace(rt::es::numberToString(v.cloudSpeed));
  if (hub.shake < v.cloudSpeed * 0.5) shake(hub, v.cloudSpeed * 0.5);
  hub.emotion = 3;
  hub.knocked = 2;
  pose(hub, 44);
  fight::Enemy_Mc& enemy = *world.enemy;
  rt::MovieClip& anims = *enemy.anims;
  // The falling pose's inner frame is set only while anims shows pose 44. It follows the cloud
  // speed through endingFrame.
  if (anims.currentFrame() == 44) {
    v.aa = level4::endingFrame(v.cloudSpeed);
    anims.child<rt::MovieClip>("boxx_44")->gotoAndStop(v.aa);
  }
  enemy.setVisible(true);
  if (call.countdown()) win(hub);
}

}  // namespace levels
