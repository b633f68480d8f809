/*
 * Runs level 1's script. The set-up places the enemy off stage and starts music 1. Each running
 * frame then passes the introduction's stade blocks (1 to 12) and then the finisher's (13 to 16).
 * Each block tests call.at(stade) and moves on with call.go(next, countdown). Because the blocks
 * run in stade order, a block that goes to the next stade lets that stade's block run in the same
 * frame.
 */
#include "levels/sol_1.h"

#include "levels/Cues.h"
#include "levels/Level1Rules.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/sound/muzsfx.h"

namespace levels {

namespace {

// The sign pictures the level shows: frame 2 (swipe down) on the cake, 1 (touch) on the enemy.
constexpr MarkerSign kCakeSign = MarkerSign::down;
// The touch sign needs no move, so stade 13's grab tests only the distance with onMarker, not
// markerPassed.
constexpr MarkerSign kEnemySign = MarkerSign::touch;

}  // namespace

// The enemy starts at x -170. Stade 2 walks it in at 2.5 a frame and reaches 290 after 184 frames.
void sol_1::setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_1Vars&) {
  fight::Enemy_Mc& enemy = *world.enemy;
  enemy.setX(-170);
  enemy.setY(335);
  music(hub, 1);
}

// The decor's scrolling strip, looked up by name on each use.
rt::MovieClip& sol_1::strip() {
  return *decor->child<rt::MovieClip>("boxx");
}

// The introduction runs before the finisher, so stade 12's go(13) lets stade 13's block run in the
// same frame.
void sol_1::runningFrame(Call& call) {
  introduction(call);
  finisher(call);
}

void sol_1::introduction(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Enemy_Mc& enemy = *call.world.enemy;

  if (call.at(1)) {
    hub.emotion = 2;
    if (call.countdown()) {
      call.go(2, call.timer());
      effect(hub, 202);
    }
  }
  if (call.at(2)) {
    enemy.setX(enemy.x() + 2.5);
    pose(hub, 31, 6);
    // Clamped at 290, so the walk stops exactly there whatever x it started from.
    if (enemy.x() >= 290) {
      enemy.setX(290);
      call.go(3, 145);
    }
  }
  if (call.at(3)) {
    hub.emotion = 1;
    panier->setVisible(true);
    pose(hub, 32);
    if (call.countdown()) call.go(4, 75);
  }
  if (call.at(4)) {
    cake->setVisible(true);
    pose(hub, 33);
    if (call.countdown()) call.go(5, call.timer());
  }
  if (call.at(5)) {
    if (call.countdown()) call.go(6, call.timer());
    hideMarker();
  }
  if (call.at(6)) {
    showMarker(level1::kCakeX, level1::kCakeY, kCakeSign);
    // Tested against the level clip's own mouse position, not the finger. The radius is
    // kCakeRadius and the speed threshold is kCakeSwipeSpeed, 75 and 20 by the level notes.
    if (markerPassed(hub, mouseX(), mouseY(), kCakeSign, level1::kCakeRadius,
                     level1::kCakeSwipeSpeed)) {
      cake->gotoAndStop(2);
      shake(hub, 30);
      hub.emotion = 4;
      bubble(hub, 1, 1);
      hideMarker();
      call.go(7, 75);
      // All sounds are stopped before music 9 starts. The music clip is then replayed from frame
      // hub.music * 2.
      rt::SoundMixer::stopAll();
      music(hub, 9);
      hub.sounds().music->gotoAndPlay(hub.music * 2);
      effect(hub, 2);
    }
  }
  if (call.at(7)) {
    pose(hub, 34);
    rt::MovieClip& anims = *enemy.anims;
    // The frame test comes first, so boxx_34 is looked up only while anims shows frame 34.
    if (anims.currentFrame() == 34 && anims.child<rt::MovieClip>("boxx_34")->currentFrame() >= 70) {
      hub.lookAtFinger = 2;
      bubble(hub, 3, 2);
    }
    if (call.countdown()) call.go(8, 120);
  }
  if (call.at(8) && call.countdown()) {
    bubble(hub, 0, 1);
    hub.lookAtFinger = 1;
    call.go(9, call.timer());
  }
  if (call.at(9)) {
    // From 290 at 8 a frame, x reaches -150 after 55 frames (290 - 440). The next frame fails the
    // test and goes to stade 10.
    if (enemy.x() > -150) {
      enemy.setX(enemy.x() - 8);
      enemy.setScaleX(-1);
      pose(hub, 3);
    } else {
      call.go(10, 65);
    }
  }
  if (call.at(10) && call.countdown()) call.go(11, call.timer());
  if (call.at(11)) {
    hub.enemyWeapon = 2;
    // From -150 at 8 a frame, x is 306 after 57 frames and 314 after 58. The walk therefore stops
    // a little past 310.
    if (enemy.x() < 310) {
      enemy.setX(enemy.x() + 8);
      enemy.setScaleX(1);
      pose(hub, 10);
    } else {
      hub.aimFinger = 2;
      hub.lookAtFinger = 2;
      bubble(hub, 4, 2);
      call.go(12, 120);
      effect(hub, 212);
    }
  }
  if (call.at(12)) {
    pose(hub, 1);
    if (call.countdown()) {
      bubble(hub, 0, 1);
      hub.aimFinger = 1;
      hub.lookAtFinger = 1;
      handOver(hub);
      // Stade 13's two 20-frame countdowns, timer and timer2, are both handed to
      // level1::beatenWait.
      call.v.timer2 = 20;
      call.go(13, 20);
      music(hub, 2);
    }
  }
}

void sol_1::finisher(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_1Vars& v = call.v;

  if (call.at(13)) {
    // The grab becomes possible only once beatenWait answers marker; any other answer leaves the
    // stade waiting.
    if (level1::beatenWait(hub.act, hub.falling, v.timer, v.timer2) == level1::BeatenWait::marker) {
      bubble(hub, 6, 1);
      fight::Enemy_Mc& enemy = *world.enemy;
      showMarker(enemy.x(), enemy.y(), kEnemySign);
      fight::Finger_Mc& finger = *world.finger;
      // The finger grabs by distance alone, within level1::kGrabRadius (60 by the level notes).
      if (onMarker(markerDistance(finger.x(), finger.y()), level1::kGrabRadius)) {
        hideMarker();
        effect(hub, 90);
        hub.clipped = 2;
        pose(hub, 35);
        hub.knocked = 1;
        enemy.setScaleX(1);
        call.go(14, 25);
        // The ride's speed restarts at 0 here, before stade 14 reads it.
        v.speed_aa = 0;
        bubble(hub, 0, 1);
      }
    }
  }
  if (call.at(14)) {
    // The shadow push and the shake follow the ride's speed: at speed 200 they are 100 and 50.
    hub.shadowForceSpeedX = v.speed_aa * 0.5;
    shake(hub, v.speed_aa * 0.25);
    if (call.countdown()) {  // once the 25 frames after the grab are out
      decor->gotoAndStop(2);
      rt::MovieClip& boxx = strip();
      // rideStep works on a local Ride, and its speed and strip x are written back after. Its
      // rumble and fullSpeed flags trigger effects 70 and 72.
      level1::Ride ride{v.speed_aa, boxx.x()};
      level1::RideFrame frame = level1::rideStep(ride);
      if (frame.rumble) effect(hub, 70);
      v.speed_aa = ride.speed;
      boxx.setX(ride.stripX);
      if (frame.fullSpeed) {
        call.go(15, call.timer());
        effect(hub, 72);
      }
    }
    // Only nape's x is tested. The three props move with the ride until nape passes 1000, then all
    // three are hidden.
    if (nape->x() < 1000) {
      nape->setX(nape->x() + v.speed_aa);
      cake->setX(cake->x() + v.speed_aa);
      panier->setX(panier->x() + v.speed_aa);
    } else {
      nape->setVisible(false);
      cake->setVisible(false);
      panier->setVisible(false);
    }
  }
  if (call.at(15)) {
    rt::MovieClip& boxx = strip();
    level1::Ride ride{v.speed_aa, boxx.x()};
    // crashStep moves the strip and reports the hit. The strip's x is written back in every frame,
    // hit or not.
    bool crashed = level1::crashStep(ride);
    boxx.setX(ride.stripX);
    if (crashed) {
      shake(hub, 65);
      hub.clipped = 1;
      world.enemy->setVisible(false);
      call.go(16, 200);
      boxx.child<rt::MovieClip>("building")->gotoAndStop(2);
      effect(hub, 14);
      debris(hub,
             {.count = 10, .kind = 1, .x = 400, .y = 240, .speedX = 20, .speedY = 0, .scale = 2.5});
    }
  }
  if (call.at(16)) {
    rt::MovieClip& boxx = strip();
    // springBack gives the strip's next x in each frame of the 200-frame wait before the win.
    boxx.setX(level1::springBack(boxx.x()));
    if (call.countdown()) win(hub);
  }
}

}  // namespace levels
