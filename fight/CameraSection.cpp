// The end of the fight frame: camera and sky, screen shake, container clamp.
#include <algorithm>

#include "fight/FightHub.h"
#include "runtime/random/Random.h"

namespace fight {

void FightHub::cameraAndSky() {
  double mx = mouseX();
  double my = mouseY();
  Container_140& world = *cnt;
  // The target moves against the pointer: mx 0 gives cntPosiX + 40, mx 400 gives cntPosiX, and mx
  // 800 gives cntPosiX - 40.
  camSx = cntPosiX + ((800 - mx) * 80 / 800 - 40);
  camSy = cntPosiY + ((480 - my) * 80 / 480 - 40);
  // Each frame closes a tenth of the gap to the target, so the container eases toward it without
  // ever quite reaching it.
  world.setX(world.x() + (camSx - world.x()) * 0.1);
  world.setY(world.y() + (camSy - world.y()) * 0.1);
  Symbol59_134& backdrop = *sky;
  // The sky uses half the range, 20 units each way, so it moves half as far as the world.
  camSx = cntPosiX + ((800 - mx) * 40 / 800 - 20);
  camSy = cntPosiY + ((480 - my) * 40 / 480 - 20);
  backdrop.setX(backdrop.x() + (camSx - backdrop.x()) * 0.1);
  backdrop.setY(backdrop.y() + (camSy - backdrop.y()) * 0.1);
}

void FightHub::screenShake() {
  if (shake > 25) {
    vibrateTimer = 25;
    vibrateGo();
  }
  Container_140& world = *cnt;
  world.setX(world.x() + (rt::random() * shake - shake / 2));
  world.setY(world.y() + (rt::random() * shake - shake / 2));
  Symbol59_134& backdrop = *sky;
  backdrop.setX(backdrop.x() + (rt::random() * (shake / 2) - shake / 4));
  backdrop.setY(backdrop.y() + (rt::random() * (shake / 2) - shake / 4));
  // It drops by 1 each frame, and gameplay's shake > 0 gate stops these calls once it reaches 0.
  shake -= 1;
}

void FightHub::containerClamp() {
  Container_140& world = *cnt;
  // This step is ungated, so it runs while frozen too, and the easing and shake never leave the
  // world more than 50 units off its origin on either axis.
  world.setX(std::clamp(world.x(), -50.0, 50.0));
  world.setY(std::clamp(world.y(), -50.0, 50.0));
}

}  // namespace fight
