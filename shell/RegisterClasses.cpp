/*
 * Fills one class registry with the game's classes: registerClasses hands it in turn to the
 * shell's, the fight's, the levels' and the shop's registration functions. registerShellClasses
 * adds the shell's own classes through KIT_CLASS and then passes the same registry on to the
 * menus' registration.
 */
#include "shell/RegisterClasses.h"

#include "fight/RegisterFight.h"
#include "kit/Register.h"
#include "levels/RegisterLevels.h"
#include "shell/LoadingCubes_2_130.h"
#include "shell/MainTimeline.h"
#include "shell/VornakMc_2_12.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/device/NattiveApplication_1.h"
#include "shell/menus/RegisterMenus.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/promo/AppPromotion_1_124.h"
#include "shell/promo/AppPromotion_4_32.h"
#include "shell/promo/AppPromotion_7_31.h"
#include "shell/promo/AppPromotion_8_127.h"
#include "shell/sound/Music_Mc_301.h"
#include "shell/sound/Sfx_Mc_302.h"
#include "shell/sound/muzsfx.h"
#include "shop/RegisterShop.h"

namespace shell {

void registerClasses(rt::ClassRegistry& classes) {
  // Each folder's function only adds to this same registry, and the calls register in the order
  // shown, the shell first.
  registerShellClasses(classes);
  fight::registerFightClasses(classes);
  levels::registerLevelClasses(classes);
  shop::registerShopClasses(classes);
}

void registerShellClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, MainTimeline);
  KIT_CLASS(classes, VornakMc_2_12);
  KIT_CLASS(classes, NattiveApplication_1);
  KIT_CLASS(classes, FpsRate_Mc_299);
  KIT_CLASS(classes, muzsfx);
  KIT_CLASS(classes, Music_Mc_301);
  KIT_CLASS(classes, Sfx_Mc_302);
  KIT_CLASS(classes, SubMenu_33);
  KIT_CLASS(classes, LoadingCubes_2_130);
  KIT_CLASS(classes, AppPromotion_7_31);
  KIT_CLASS(classes, AppPromotion_1_124);
  KIT_CLASS(classes, AppPromotion_4_32);
  KIT_CLASS(classes, AppPromotion_8_127);
  // The menu classes come last, after the shell's own, through the same registry.
  registerMenuClasses(classes);
}

}  // namespace shell
