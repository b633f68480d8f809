// The finger's trail and the dazed stars: steps of the object section (running frames only).
#include "fight/FightHub.h"
#include "fight/finger/FingerRules.h"

namespace fight {

// Trail step i (1..5) chases the finger itself at its own rate while the finger follows the
// pointer, pushed by shadowForceSpeedX/Y; step 1 sits on the finger, moved only by the push.
// With the finger lifted the whole trail collapses onto it. Hidden on level 8.
void FightHub::trailStep(int i) {
  Container_140& world = *cnt;
  PoolItem& step = *world.shadow[static_cast<std::size_t>(i) - 1];
  const Finger_Mc& finger = *world.finger;
  double k = trailEase(i);
  step.setVisible(lvl != 8);
  if (pressed == 2 || act == 0) {
    step.sx = finger.x();
    step.sy = finger.y();
    if (i == 1) {
      step.setX(finger.x());
      step.setY(finger.y());
    }
    step.setX(step.x() + (step.sx - step.x()) * k);
    step.setY(step.y() + (step.sy - step.y()) * k);
    step.setX(step.x() + shadowForceSpeedX * k);
    step.setY(step.y() + shadowForceSpeedY * k);
  } else {
    step.setX(finger.x());
    step.setY(finger.y());
  }
  step.setAlpha(trailAlpha(i));
}

// Over a knocked-down enemy the stars show, starting at its origin and floating up to 30 above
// it (quickly sideways, slowly up and down); otherwise they wait hidden on the enemy.
void FightHub::starsStep() {
  Container_140& world = *cnt;
  rt::MovieClip& stars = *world.stars;
  const Enemy_Mc& enemy = *world.enemy;
  if (knocked == 2) {
    stars.setX(stars.x() + (enemy.x() - stars.x()) * 0.35);
    stars.setY(stars.y() + (enemy.y() - 30 - stars.y()) * 0.1);
    stars.gotoAndStop(2);
  } else {
    stars.setX(enemy.x());
    stars.setY(enemy.y());
    stars.gotoAndStop(1);
  }
}

// The trail and the stars start on their actors: a fight that opens with the enemy knocked down
// shows the stars rising from it, not from where the movie placed them.
void FightHub::followersOnActors() {
  Container_140& world = *cnt;
  const Finger_Mc& finger = *world.finger;
  for (auto& step : world.shadow) {
    step->setX(finger.x());
    step->setY(finger.y());
  }
  const Enemy_Mc& enemy = *world.enemy;
  world.stars->setX(enemy.x());
  world.stars->setY(enemy.y());
}

}  // namespace fight
