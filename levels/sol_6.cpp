#include "levels/sol_6.h"

#include <cmath>

#include "levels/Cues.h"
#include "levels/Level6Rules.h"

namespace levels {

using namespace level6;

void sol_6::setUp(shell::MainTimeline& hub, fight::Container_140&, sol_6Vars& v) {
  pose(hub, 48);
  v.whatToWatch = "enemy";
  v.slamCount = 1;
  hub.enemyWeapon = 6;
}

void sol_6::runningFrame(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  watchers(call);
  if (call.at(1)) entrance(call);
  if (call.at(2)) fightAndFirstPickUp(call);
  if (call.at(3)) slams(call);
  if (call.at(4)) {
    if (std::abs(hub.speedX) + std::abs(hub.speedY) <= 1) {
      if (call.countdown()) {
        call.go(5, call.timer());
        fight::Enemy_Mc& enemy = *world.enemy;
        showMarker(enemy.x(), enemy.y(), MarkerSign::touch);
      }
    } else {
      call.v.timer = 100;
    }
  }
  if (call.at(5)) {
    fight::Finger_Mc& finger = *world.finger;
    if (onMarker(markerDistance(finger.x(), finger.y()), kMarkerRadius)) {
      call.go(6, call.timer());
      effect(hub, 90);
      redCercle->setX(kDropX);
      redCercle->setY(kDropY);
    }
  }
  if (call.at(6)) drop(call);
  if (call.at(7)) {
    hub.speedX = 0;
    hub.speedY = 0;
    if (call.countdown()) win(hub);
  }
}

// Each watcher's parts ease toward the look at the watched clip; a watcher standing on it keeps
// its parts that frame.
void sol_6::watchers(Call& call) {
  rt::DisplayObject& watched = *call.world.child<rt::DisplayObject>(call.v.whatToWatch);
  for (auto& watcher : smith) {
    rt::MovieClip& w = *watcher;
    auto targets = watcherTargets(watched.x() - w.x(), watched.y() - w.y());
    if (!targets) continue;
    rt::DisplayObject& boxx = *w.child<rt::DisplayObject>("boxx");
    rt::DisplayObject& mouth = *w.child<rt::DisplayObject>("mouth");
    const WatcherPose now{boxx.x(),  boxx.y(),  boxx.rotation(),
                          mouth.x(), mouth.y(), mouth.rotation()};
    const WatcherPose next = easeWatcher(now, *targets);
    boxx.setX(next.boxxX);
    boxx.setY(next.boxxY);
    boxx.setRotation(next.boxxRotation);
    mouth.setX(next.mouthX);
    mouth.setY(next.mouthY);
    mouth.setRotation(next.mouthRotation);
  }
}

// Stade 1: the enemy held at x 370 in its entrance; it stands on the floor until frame 268 of
// its entrance clip, then rises toward y 150.
void sol_6::entrance(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Enemy_Mc& enemy = *call.world.enemy;
  hub.speedX = 0;
  hub.speedY = 0;
  enemy.setX(370);
  rt::MovieClip& anims = *enemy.anims;
  if (anims.currentFrame() == 48) {
    if (anims.child<rt::MovieClip>("boxx_48")->currentFrame() > 268)
      enemy.setY(enemy.y() + (150 - enemy.y()) * 0.2);
    else
      enemy.setY(440);
  }
  if (call.countdown()) {
    call.go(2, 150);
    handOver(hub);
    hub.speedX = -5;
    hub.speedY = -5;
    call.v.neverClean = 2;
  }
}

// Stade 2: the fight; once the enemy is beaten and has lain still for 150 frames the marker
// follows it until the finger picks it up.
void sol_6::fightAndFirstPickUp(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  if (hub.act == 2) {
    if (call.v.neverClean == 2) {
      call.v.neverClean = 1;
      hub.cleanCnt();
    }
    hub.emotion = 3;
  }
  if (hub.act == 2 && std::abs(hub.speedY) <= 0.5) {
    if (call.countdown()) {
      fight::Enemy_Mc& enemy = *world.enemy;
      showMarker(enemy.x(), enemy.y(), MarkerSign::touch);
      fight::Finger_Mc& finger = *world.finger;
      if (onMarker(distance(finger.x(), finger.y(), enemy.x(), enemy.y()), kPickUpRadius)) {
        call.go(3, 100);
        effect(hub, 90);
        hideMarker();
      }
    }
  } else {
    call.v.timer = 150;
  }
}

// Stade 3: the enemy under the finger, slammed onto the spot until the floor breaks.
void sol_6::slams(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_6Vars& v = call.v;
  fight::Finger_Mc& finger = *world.finger;
  holdEnemy(hub, world, finger.x() - 20, finger.y() + 20);
  if (!call.countdown()) {
    hideMarker();
  } else {
    showMarker(kSlamSpotX, kSlamSpotY, MarkerSign::down);
    if (isSlam(hub.fingerSpeedY, markerDistance(finger.x(), finger.y()))) {
      shake(hub, 60);
      v.timer = 60;
      v.slamCount += 1;
      randomEffect(hub, 30, 2);
      debris(hub,
             {.count = 5, .kind = 1, .x = 380, .y = 440, .speedX = 0, .speedY = -10, .scale = 5});
    }
  }
  rt::MovieClip& crack = *cracks;
  crack.setScaleX(crackScale(v.slamCount));
  crack.setScaleY(crack.scaleX());
  if (cracksBreak(v.slamCount)) {
    effect(hub, 38);
    hideMarker();
    hub.speedX = 10;
    hub.speedY = -7;
    call.go(4, 100);
    crack.setScaleX(kBrokenScale);
    crack.setScaleY(kBrokenScale);
    crack.gotoAndStop(2);
  }
}

// Stade 6: the enemy carried under the finger, tilting with its sideways speed, until it is
// dropped through the hole at the marker.
void sol_6::drop(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  fight::Finger_Mc& finger = *world.finger;
  fight::Enemy_Mc& enemy = *world.enemy;
  holdEnemy(hub, world, finger.x() - 28, finger.y() + 40);
  enemy.setRotation(enemy.rotation() + (hub.fingerSpeedX * 3 - enemy.rotation()) * 0.05);
  pose(hub, 49);
  if (!onMarker(markerDistance(finger.x(), finger.y()), kMarkerRadius)) return;
  call.go(7, 150);
  effect(hub, 130);
  hub.knocked = 1;
  hideMarker();
  enemy.setVisible(false);
  rt::MovieClip& crack = *cracks;
  crack.gotoAndStop(2);
  crack.child<rt::MovieClip>("hole")->gotoAndPlay(2);
  enemy.setX(350);
  enemy.setY(500);
}

}  // namespace levels
