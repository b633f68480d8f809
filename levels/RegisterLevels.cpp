#include "levels/RegisterLevels.h"

#include "kit/Register.h"

namespace levels {

void registerLevelClasses(rt::ClassRegistry& classes) {}

}  // namespace levels
