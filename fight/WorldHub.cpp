// Hub operations on the world container's clips.
#include "fight/FightHub.h"

namespace fight {

void FightHub::cleanCnt() {
  Container_140& world = *cnt;
  for (auto& item : world.grenade) item->gotoAndStop(1);
}

void FightHub::bounceKnocked() {
  rt::MovieClip& anims = *cnt->enemy->anims;
  if (anims.currentFrame() == 8) anims.child<rt::MovieClip>("boxx_8")->gotoAndPlay(2);
}

}  // namespace fight
