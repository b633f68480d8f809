#include "shell/RegisterClasses.h"

#include "shell/LoadingCubes_2_130.h"
#include "shell/MainTimeline.h"
#include "shell/VornakMc_2_12.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/device/NattiveApplication_1.h"
#include "shell/menus/RegisterMenus.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/promo/AppPromotionArt.h"
#include "shell/promo/AppPromotion_1_124.h"
#include "shell/promo/AppPromotion_7_31.h"
#include "shell/sound/muzsfx.h"

namespace shell {

void registerClasses(rt::ClassRegistry& classes) {
  classes.add<MainTimeline>("MainTimeline");
  classes.add<VornakMc_2_12>("VornakMc_2_12");
  classes.add<NattiveApplication_1>("NattiveApplication_1");
  classes.add<FpsRate_Mc_299>("FpsRate_Mc_299");
  classes.add<muzsfx>("muzsfx");
  classes.add<Music_Mc_301>("Music_Mc_301");
  classes.add<Sfx_Mc_302>("Sfx_Mc_302");
  classes.add<SubMenu_33>("SubMenu_33");
  classes.add<LoadingCubes_2_130>("LoadingCubes_2_130");
  classes.add<AppPromotion_7_31>("AppPromotion_7_31");
  classes.add<AppPromotion_1_124>("AppPromotion_1_124");
  classes.add<AppPromotion_4_32>("AppPromotion_4_32");
  classes.add<AppPromotion_8_127>("AppPromotion_8_127");
  registerMenuClasses(classes);
}

}  // namespace shell
