/*
 * Adds the enemy's animation and weapon clip classes, and five character part clips, to the class
 * registry. It uses one KIT_CLASS per class. The animation clips hold the frame scripts behind the
 * enemy's poses: stops, loops, effects and hub values such as `rolling`, `attackingTimer`,
 * `emotion` and `shake`. Both weapon clips get WeaponClip's behaviour of showing the hub's
 * `enemyWeapon`.
 */
#include "fight/enemy/RegisterEnemy.h"

#include "fight/actor/Symbol146_247.h"
#include "fight/actor/bunny_397.h"
#include "fight/actor/corps2_52.h"
#include "fight/actor/jambe1_45.h"
#include "fight/actor/uzi_38.h"
#include "fight/enemy/Symbol64copy11_156.h"
#include "fight/enemy/Symbol64copy14_160.h"
#include "fight/enemy/Symbol64copy15_172.h"
#include "fight/enemy/Symbol64copy16_173.h"
#include "fight/enemy/Symbol64copy19_176.h"
#include "fight/enemy/Symbol64copy21_179.h"
#include "fight/enemy/Symbol64copy22_180.h"
#include "fight/enemy/Symbol64copy25_183.h"
#include "fight/enemy/Symbol64copy27_185.h"
#include "fight/enemy/Symbol64copy30_188.h"
#include "fight/enemy/Symbol64copy3_149.h"
#include "fight/enemy/Symbol64copy5_151.h"
#include "fight/enemy/Symbol64copy6_152.h"
#include "fight/enemy/Symbol64copy7_153.h"
#include "fight/enemy/Symbol64copy8_154.h"
#include "fight/enemy/Symbol64copy9_155.h"
#include "fight/enemy/Symbol66_47.h"
#include "fight/enemy/Symbol68_40.h"
#include "kit/Register.h"

namespace fight {

void registerEnemyClasses(rt::ClassRegistry& classes) {
  // Animation clips, the children "boxx_" + pose of the enemy's `anims`.
  KIT_CLASS(classes, Symbol64copy3_149);
  KIT_CLASS(classes, Symbol64copy5_151);
  KIT_CLASS(classes, Symbol64copy6_152);
  KIT_CLASS(classes, Symbol64copy7_153);
  KIT_CLASS(classes, Symbol64copy8_154);
  KIT_CLASS(classes, Symbol64copy9_155);
  // The roll clip: its frame 25 sets `rolling` to 1, and nothing else ends a roll.
  KIT_CLASS(classes, Symbol64copy11_156);
  KIT_CLASS(classes, Symbol64copy14_160);
  // Its frame 73 plays effect 206, and it then loops frames 86 to 121.
  KIT_CLASS(classes, Symbol64copy15_172);
  KIT_CLASS(classes, Symbol64copy16_173);
  KIT_CLASS(classes, Symbol64copy19_176);
  KIT_CLASS(classes, Symbol64copy21_179);
  KIT_CLASS(classes, Symbol64copy22_180);
  KIT_CLASS(classes, Symbol64copy25_183);
  KIT_CLASS(classes, Symbol64copy27_185);
  // Its frame 194 sets `shake` to 40, and a level waits for its frame 268.
  KIT_CLASS(classes, Symbol64copy30_188);
  // Weapons in the arms.
  KIT_CLASS(classes, Symbol66_47);
  // This is the back-arm weapon; Symbol66_47 is the front-arm one.
  KIT_CLASS(classes, Symbol68_40);
  // The character's parts, holder and the bunny (fight/actor/).
  KIT_CLASS(classes, corps2_52);
  KIT_CLASS(classes, jambe1_45);
  KIT_CLASS(classes, uzi_38);
  KIT_CLASS(classes, Symbol146_247);
  // The bunny clip, registered with the character's part clips.
  KIT_CLASS(classes, bunny_397);
}

}  // namespace fight
