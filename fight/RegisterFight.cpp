#include "fight/RegisterFight.h"

#include "kit/Register.h"

namespace fight {

void registerFightClasses(rt::ClassRegistry& classes) {}

}  // namespace fight
