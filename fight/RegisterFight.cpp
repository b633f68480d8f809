#include "fight/RegisterFight.h"

#include "fight/actor/corps_51.h"
#include "fight/actor/tete_56.h"
#include "kit/Register.h"

namespace fight {

void registerFightClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, corps_51);
  KIT_CLASS(classes, tete_56);
}

}  // namespace fight
