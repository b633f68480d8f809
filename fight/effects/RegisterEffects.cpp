/*
 * Registers every clip class of fight/effects/ in one registry, in four groups that follow the
 * folder layout. Each KIT_CLASS line pairs one class, brought in by its include above, with the
 * registry passed in. A class needs both its include and its line here before a level can place it
 * by name. Within each group the lines carry no dependency on one another.
 */
#include "fight/effects/RegisterEffects.h"

#include "fight/effects/BloodMc_205.h"
#include "fight/effects/BloodMc_2_206.h"
#include "fight/effects/BullOverCrovet_243.h"
#include "fight/effects/CloudsLevelClear_2_333.h"
#include "fight/effects/CloudsLevelClear_2copy_351.h"
#include "fight/effects/ExplosionMc_213.h"
#include "fight/effects/ExplosionMc_2_215.h"
#include "fight/effects/FireBall2_388.h"
#include "fight/effects/FireSparks_1_370.h"
#include "fight/effects/Fire_42.h"
#include "fight/effects/GlacageRevol_1_162.h"
#include "fight/effects/GlacageRevol_9_167.h"
#include "fight/effects/RotBlade_1_341.h"
#include "fight/effects/SparkMc_1_202.h"
#include "fight/effects/StarsAtHead_Mc.h"
#include "fight/effects/StarsFloatingMc_6_208.h"
#include "fight/effects/Symbol119_362.h"
#include "fight/effects/Symbol129_390.h"
#include "fight/effects/Symbol182_235.h"
#include "fight/effects/Symbol192_203.h"
#include "fight/effects/Symbol58_122.h"
#include "fight/effects/levelart/BuildingLevel_1_307.h"
#include "fight/effects/levelart/crovet_level1_07_161.h"
#include "fight/effects/levelart/crovet_level2_item3_222.h"
#include "fight/effects/levelart/crovet_level2_lampe_323.h"
#include "fight/effects/levelart/crovet_level4_jet1_343.h"
#include "fight/effects/levelart/crovet_level4_jet_337.h"
#include "fight/effects/levelart/crovet_level5_balcon1_357.h"
#include "fight/effects/levelart/crovet_level5_balcon2_358.h"
#include "fight/effects/levelart/crovet_level7_01_365.h"
#include "fight/effects/levelart/crovet_level7_02_372.h"
#include "fight/effects/levelart/crovet_level7_03_374.h"
#include "fight/effects/levelart/crovet_level7_04_373.h"
#include "fight/effects/levelart/crovet_level7_05_375.h"
#include "fight/effects/levelart/crovet_level7_06_377.h"
#include "fight/effects/levelart/crovet_level7_07_378.h"
#include "fight/effects/levelart/crovet_level7_08_376.h"
#include "fight/effects/oneline/Symbol104_348.h"
#include "fight/effects/oneline/Symbol112_256.h"
#include "fight/effects/oneline/Symbol114_144.h"
#include "fight/effects/oneline/Symbol122_325.h"
#include "fight/effects/oneline/Symbol123_326.h"
#include "fight/effects/oneline/Symbol12_298.h"
#include "fight/effects/oneline/Symbol133_387.h"
#include "fight/effects/oneline/Symbol135_366.h"
#include "fight/effects/oneline/Symbol138_400.h"
#include "fight/effects/oneline/Symbol145_36.h"
#include "fight/effects/oneline/Symbol174_64.h"
#include "fight/effects/oneline/Symbol22_76.h"
#include "fight/effects/oneline/Symbol28_262.h"
#include "fight/effects/oneline/Symbol41_107.h"
#include "fight/effects/oneline/Symbol58copy_135.h"
#include "fight/effects/oneline/Symbol61_268.h"
#include "fight/effects/oneline/Symbol70copy2_395.h"
#include "fight/effects/oneline/Symbol72_198.h"
#include "fight/effects/oneline/Symbol73_199.h"
#include "fight/effects/oneline/Symbol74_200.h"
#include "fight/effects/oneline/Symbol77_207.h"
#include "fight/effects/oneline/Symbol79_304.h"
#include "fight/effects/oneline/Symbol7_14.h"
#include "fight/effects/oneline/Symbol83_218.h"
#include "fight/effects/oneline/Symbol84_220.h"
#include "fight/effects/oneline/Symbol84copy_221.h"
#include "fight/effects/oneline/Symbol87_141.h"
#include "fight/effects/oneline/Symbol88_142.h"
#include "fight/effects/oneline/Symbol95_318.h"
#include "kit/Register.h"

namespace fight {

// Takes the registry the fight's own registration passes in and only adds to it.
void registerEffectClasses(rt::ClassRegistry& classes) {
  // Effect clips (fight/effects/).
  KIT_CLASS(classes, BloodMc_205);
  KIT_CLASS(classes, BloodMc_2_206);
  KIT_CLASS(classes, BullOverCrovet_243);
  KIT_CLASS(classes, ExplosionMc_213);
  KIT_CLASS(classes, ExplosionMc_2_215);
  // Spark items are pool items that keep to the two frames the pool item gives them.
  KIT_CLASS(classes, SparkMc_1_202);
  KIT_CLASS(classes, FireBall2_388);
  KIT_CLASS(classes, Fire_42);
  // The ring follows the enemy's head inside the stars clip that the level places.
  KIT_CLASS(classes, StarsAtHead_Mc);
  KIT_CLASS(classes, StarsFloatingMc_6_208);
  KIT_CLASS(classes, Symbol119_362);
  // A one-shot clip that sounds through the hub; played, it rests on its last frame.
  KIT_CLASS(classes, Symbol129_390);
  KIT_CLASS(classes, Symbol182_235);
  // Vibrates the device through the hub each time it passes frame 4.
  KIT_CLASS(classes, Symbol58_122);

  // Self-moving clips (fight/effects/).
  KIT_CLASS(classes, CloudsLevelClear_2_333);
  KIT_CLASS(classes, CloudsLevelClear_2copy_351);
  KIT_CLASS(classes, FireSparks_1_370);
  KIT_CLASS(classes, GlacageRevol_1_162);
  // The shattering piece that keeps falling even when the fight is frozen.
  KIT_CLASS(classes, GlacageRevol_9_167);
  // Spins only in running fight frames.
  KIT_CLASS(classes, RotBlade_1_341);
  // The six-piece burst that resets its holder after its timer runs out.
  KIT_CLASS(classes, Symbol192_203);

  // Level art (fight/effects/levelart/).
  KIT_CLASS(classes, BuildingLevel_1_307);
  KIT_CLASS(classes, crovet_level1_07_161);
  KIT_CLASS(classes, crovet_level2_item3_222);
  // The lamp sets the hub's shake and plays two effects while it falls.
  KIT_CLASS(classes, crovet_level2_lampe_323);
  // The animation that sits two boxx levels down inside the jet clip registered on the next line.
  KIT_CLASS(classes, crovet_level4_jet1_343);
  // The outer jet, whose boxx holds the body.
  KIT_CLASS(classes, crovet_level4_jet_337);
  KIT_CLASS(classes, crovet_level5_balcon1_357);
  KIT_CLASS(classes, crovet_level5_balcon2_358);
  // The level 7 entries are beams, fire, walls and the pit that level 7's script sends to their
  // frames.
  KIT_CLASS(classes, crovet_level7_01_365);
  KIT_CLASS(classes, crovet_level7_02_372);
  KIT_CLASS(classes, crovet_level7_03_374);
  KIT_CLASS(classes, crovet_level7_04_373);
  KIT_CLASS(classes, crovet_level7_05_375);
  KIT_CLASS(classes, crovet_level7_06_377);
  KIT_CLASS(classes, crovet_level7_07_378);
  KIT_CLASS(classes, crovet_level7_08_376);

  // One-line clips (fight/effects/oneline/).
  KIT_CLASS(classes, Symbol7_14);
  KIT_CLASS(classes, Symbol12_298);
  KIT_CLASS(classes, Symbol22_76);
  KIT_CLASS(classes, Symbol28_262);
  KIT_CLASS(classes, Symbol41_107);
  KIT_CLASS(classes, Symbol58copy_135);
  KIT_CLASS(classes, Symbol61_268);
  // The spent shells, a pool item built from the hidden one-pass pattern.
  KIT_CLASS(classes, Symbol72_198);
  // The enemy and turret bullets, with two still states.
  KIT_CLASS(classes, Symbol73_199);
  KIT_CLASS(classes, Symbol74_200);
  KIT_CLASS(classes, Symbol77_207);
  KIT_CLASS(classes, Symbol79_304);
  KIT_CLASS(classes, Symbol83_218);
  KIT_CLASS(classes, Symbol84_220);
  KIT_CLASS(classes, Symbol84copy_221);
  KIT_CLASS(classes, Symbol87_141);
  KIT_CLASS(classes, Symbol88_142);
  KIT_CLASS(classes, Symbol95_318);
  KIT_CLASS(classes, Symbol104_348);
  KIT_CLASS(classes, Symbol112_256);
  KIT_CLASS(classes, Symbol114_144);
  KIT_CLASS(classes, Symbol122_325);
  KIT_CLASS(classes, Symbol123_326);
  // The trail steps, another two-state pool item.
  KIT_CLASS(classes, Symbol133_387);
  KIT_CLASS(classes, Symbol135_366);
  KIT_CLASS(classes, Symbol138_400);
  KIT_CLASS(classes, Symbol145_36);
  KIT_CLASS(classes, Symbol174_64);
  KIT_CLASS(classes, Symbol70copy2_395);
}

}  // namespace fight
