/*
 * Fills the class registry with the seventeen shop classes, one KIT_CLASS line each, so the
 * header's promise of every class in the folder rests on this list and the includes above it.
 */
#include "shop/RegisterShop.h"

#include "kit/Register.h"
#include "shop/MenuBox_6_35.h"
#include "shop/MenuBox_6copy11_112.h"
#include "shop/MenuBox_6copy12_119.h"
#include "shop/MenuBox_6copy2_75.h"
#include "shop/MenuBox_6copy9_95.h"
#include "shop/MenuBox_6copy_66.h"
#include "shop/PurchaseFrame_Mc.h"
#include "shop/RouletteMc_1_96.h"
#include "shop/RouletteMc_2_104.h"
#include "shop/Symbol167_59.h"
#include "shop/Symbol191_114.h"
#include "shop/Symbol2_60.h"
#include "shop/Symbol39_277.h"
#include "shop/Symbol39copy2_105.h"
#include "shop/Symbol44_278.h"
#include "shop/Symbol52_83.h"
#include "shop/Symbol53_61.h"

namespace shop {

// A new shop class needs both its include and its own KIT_CLASS line here; none of the lines
// depends on another, so their order carries no meaning of its own.
void registerShopClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, MenuBox_6_35);
  KIT_CLASS(classes, Symbol2_60);
  KIT_CLASS(classes, Symbol53_61);
  KIT_CLASS(classes, Symbol39copy2_105);
  KIT_CLASS(classes, MenuBox_6copy11_112);
  KIT_CLASS(classes, Symbol191_114);
  KIT_CLASS(classes, PurchaseFrame_Mc);
  KIT_CLASS(classes, Symbol167_59);
  KIT_CLASS(classes, Symbol52_83);
  KIT_CLASS(classes, MenuBox_6copy_66);
  KIT_CLASS(classes, Symbol39_277);
  KIT_CLASS(classes, Symbol44_278);
  KIT_CLASS(classes, RouletteMc_1_96);
  KIT_CLASS(classes, RouletteMc_2_104);
  KIT_CLASS(classes, MenuBox_6copy12_119);
  KIT_CLASS(classes, MenuBox_6copy2_75);
  KIT_CLASS(classes, MenuBox_6copy9_95);
}

}  // namespace shop
