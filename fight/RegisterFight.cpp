#include "fight/RegisterFight.h"

#include "fight/BlackTransition.h"
#include "fight/Container_140.h"
#include "fight/Lieux_Mc.h"
#include "fight/PausePanel_Mc.h"
#include "fight/PoolItem.h"
#include "fight/StatusOverlay_Mc.h"
#include "fight/Symbol59_134.h"
#include "fight/actor/corps_51.h"
#include "fight/actor/tete_56.h"
#include "fight/effects/RegisterEffects.h"
#include "fight/enemy/Enemy_Mc.h"
#include "fight/enemy/RegisterEnemy.h"
#include "fight/finger/Finger_Mc.h"
#include "fight/finger/RegisterFinger.h"
#include "fight/overlay/RegisterOverlay.h"
#include "fight/overlay/Symbol176_281.h"
#include "fight/sky_1.h"
#include "kit/Register.h"

namespace fight {

void registerFightClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, corps_51);
  KIT_CLASS(classes, tete_56);
  KIT_CLASS(classes, Container_140);
  KIT_CLASS(classes, Symbol59_134);
  KIT_CLASS(classes, sky_1);
  KIT_CLASS(classes, Finger_Mc);
  KIT_CLASS(classes, Enemy_Mc);
  // The enemy's animation and weapon clips, the character's parts (issue 22).
  registerEnemyClasses(classes);
  KIT_CLASS(classes, StatusOverlay_Mc);
  KIT_CLASS(classes, PausePanel_Mc);
  KIT_CLASS(classes, Lieux_Mc);
  KIT_CLASS(classes, BlackTransition);
  KIT_CLASS(classes, Symbol176_281);
  // The effect, self-moving, level-art and one-line clips (issue 24).
  registerEffectClasses(classes);
  // The finger's item clip, turret, gun, chopsticks and blast (issue 21).
  registerFingerClasses(classes);
  // The overlay's banner, hint panels and arrow trail (issue 23).
  registerOverlayClasses(classes);
}

}  // namespace fight
