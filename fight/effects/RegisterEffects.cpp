#include "fight/effects/RegisterEffects.h"

#include "fight/effects/BloodMc_205.h"
#include "fight/effects/BloodMc_2_206.h"
#include "fight/effects/ExplosionMc_213.h"
#include "fight/effects/ExplosionMc_2_215.h"
#include "fight/effects/SparkMc_1_202.h"
#include "fight/effects/oneline/Symbol84_220.h"
#include "fight/effects/oneline/Symbol88_142.h"
#include "kit/Register.h"

namespace fight {

void registerEffectClasses(rt::ClassRegistry& classes) {
  // Effect clips and self-moving clips (fight/effects/).
  KIT_CLASS(classes, BloodMc_205);
  KIT_CLASS(classes, BloodMc_2_206);
  KIT_CLASS(classes, ExplosionMc_213);
  KIT_CLASS(classes, ExplosionMc_2_215);
  KIT_CLASS(classes, SparkMc_1_202);

  // One-line clips (fight/effects/oneline/).
  KIT_CLASS(classes, Symbol84_220);
  KIT_CLASS(classes, Symbol88_142);
}

}  // namespace fight
