/*
 * Runs level 3's script. The set-up arms the enemy with weapon 1, knocks it and sets act to 0.
 * runningFrame walks stades 1 to 9 of the opening up to the hand-over. everyFrame runs the
 * finisher in stade 10 whenever hub.act is 2; that last stade is the one level 3's pause gate lets
 * run in frozen frames.
 */
#include "levels/sol_3.h"

#include "levels/Cues.h"

namespace levels {

void sol_3::setUp(shell::MainTimeline& hub, fight::Container_140&, LevelVars&) {
  hub.enemyWeapon = 1;
  hub.knocked = 2;
  hub.act = 0;
}

void sol_3::runningFrame(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;

  if (call.at(1)) {
    // For all of stade 1, the enemy is held at (260, 370) and marked falling.
    holdEnemy(hub, world, 260, 370);
    hub.falling = 1;
    pose(hub, 51, 3);
    if (call.countdown()) {
      hub.speedX = -8;
      hub.knocked = 1;
      call.go(2, 25);
      effect(hub, 220);
    }
  }
  if (call.at(2)) {
    pose(hub, 9, 5);
    if (call.countdown()) call.go(3, 50);
  }
  if (call.at(3)) {
    pose(hub, 39);
    if (!call.countdown()) {
      // Effect 222 plays on the one frame where the countdown reads 2.
      if (call.timer() == 2) effect(hub, 222);
    } else {
      call.go(4, 100);
      effect(hub, 24);
      fight::Enemy_Mc& enemy = *world.enemy;
      fight::Finger_Mc& finger = *world.finger;
      // The debris leaves from 45 above the enemy toward the finger at a tenth of the gap: a
      // finger 200 to the right gives speedX 20.
      debris(hub, {.count = 1,
                   .kind = 3,
                   .x = enemy.x(),
                   .y = enemy.y() - 45,
                   .speedX = (finger.x() - enemy.x()) * 0.1,
                   .speedY = (finger.y() - enemy.y()) * 0.1,
                   .scale = 1});
    }
  }
  if (call.at(4)) {
    pose(hub, 1);
    // Stade 5 waits a one-frame countdown before bubble 1.
    if (call.countdown()) call.go(5, 1);
  }
  if (call.at(5) && call.countdown()) {
    bubble(hub, 1, 1);
    call.go(6, 100);
  }
  if (call.at(6) && call.countdown()) {
    bubble(hub, 0, 1);
    call.go(7, 65);
  }
  if (call.at(7)) {
    pose(hub, 39);
    if (call.countdown()) call.go(8, 35);
  }
  if (call.at(8)) {
    pose(hub, 40);
    if (call.countdown()) {
      hub.enemyWeapon = 3;
      call.go(9, 50);
    }
  }
  if (call.at(9)) {
    hub.lookAtFinger = 2;
    pose(hub, 1);
    if (call.countdown()) {
      hub.lookAtFinger = 1;
      handOver(hub);
      call.go(10, 250);
    }
  }
}

void sol_3::everyFrame(Call& call) {
  if (call.at(10) && call.hub.act == 2) finisher(call);
}

void sol_3::finisher(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  // The finger and every shadow step are hidden in each finisher frame.
  world.finger->setVisible(false);
  for (auto& step : world.shadow) step->setVisible(false);

  fight::Enemy_Mc& enemy = *world.enemy;
  hub.sideMulti = 1;
  enemy.setScaleX(hub.sideMulti);
  hub.enemyWeapon = 1;
  hub.knocked = 2;
  shake(hub, 20);
  hub.speedX = 0;
  hub.speedY = 0;
  // The enemy eases 5% of the way to the stage centre (400, 240) in each frame: from x 300, the
  // next x is 305.
  enemy.setX(enemy.x() + (400 - enemy.x()) * 0.05);
  enemy.setY(enemy.y() + (240 - enemy.y()) * 0.05);
  pose(hub, 42);
  // The frame-1 test makes the jump to frame 2, and effect 70, happen only once.
  if (currentFrame() == 1) {
    gotoAndStop(2);
    effect(hub, 70);
  }
  // call.countdown() is reached only in frames where act is 2, so the win comes after stade 10's
  // 250-frame countdown is used up in such frames.
  if (call.countdown()) win(hub);
}

}  // namespace levels
