/*
 * Registers each finger clip class with the registry, so the movie's symbols of the same name are
 * built as these classes.
 */
#include "fight/finger/RegisterFinger.h"

#include "fight/finger/Chopsticks_Mc.h"
#include "fight/finger/FingerWeapons_Mc.h"
#include "fight/finger/MachineGunMc_1_231.h"
#include "fight/finger/MachineGunMc_3_234.h"
#include "kit/Register.h"

namespace fight {

void registerFingerClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, FingerWeapons_Mc);
  KIT_CLASS(classes, MachineGunMc_1_231);
  KIT_CLASS(classes, MachineGunMc_3_234);
  KIT_CLASS(classes, Chopsticks_Mc);
}

}  // namespace fight
