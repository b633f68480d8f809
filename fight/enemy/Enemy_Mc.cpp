/*
 * Looks up the enemy's head through the pose clip of the holder's current frame.
 */
#include "fight/enemy/Enemy_Mc.h"

#include <string>

namespace fight {

rt::DisplayObject* Enemy_Mc::head() const {
  rt::MovieClip* holder = anims.get();
  if (!holder) return nullptr;
  auto pose = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
      holder->getChildByName("boxx_" + std::to_string(holder->currentFrame())));
  return pose ? pose->getChildByName("tete").get() : nullptr;
}

}  // namespace fight
