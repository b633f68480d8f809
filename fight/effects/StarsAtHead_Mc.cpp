/*
 * Places the stars ring over the enemy's head every frame, with the world container holding both
 * the stars clip and the enemy.
 */
#include "fight/effects/StarsAtHead_Mc.h"

#include "fight/enemy/Enemy_Mc.h"

namespace fight {

namespace {

// How far above the enemy's feet the fight rests the stars clip.
constexpr double kStarsAboveFeet = 30;

}  // namespace

StarsAtHead_Mc::StarsAtHead_Mc() {
  frameScript(1, &StarsAtHead_Mc::frame1);
}

rt::Point StarsAtHead_Mc::ringPlace(rt::Point head, rt::Point feet) {
  // The stars clip sits 30 above the feet, so adding 30 back cancels that; head (120, -40) and
  // feet (100, 0) give (20, -10).
  return {head.x - feet.x, head.y - feet.y + kStarsAboveFeet};
}

void StarsAtHead_Mc::frame1() {
  // Called once at once, so the ring is placed on its first frame rather than one frame late.
  follow();
  addEventListener(rt::Event::ENTER_FRAME, this, &StarsAtHead_Mc::follow);
}

void StarsAtHead_Mc::follow() {
  if (!onStage(&StarsAtHead_Mc::follow)) return;
  rt::DisplayObjectContainer* stars = parent();
  rt::DisplayObjectContainer* world = stars ? stars->parent() : nullptr;
  if (!world) return;
  // Looked up by name every frame, so a replaced enemy is found again.
  auto enemy = std::dynamic_pointer_cast<Enemy_Mc>(world->getChildByName("enemy"));
  rt::DisplayObject* head = enemy ? enemy->head() : nullptr;
  if (!head) return;
  rt::Point place =
      ringPlace(world->globalToLocal(head->localToGlobal({0, 0})), {enemy->x(), enemy->y()});
  setX(place.x);
  setY(place.y);
}

}  // namespace fight
