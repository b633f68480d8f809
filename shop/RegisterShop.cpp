#include "shop/RegisterShop.h"

#include "kit/Register.h"
#include "shop/MenuBox_6_35.h"
#include "shop/Symbol2_60.h"
#include "shop/Symbol53_61.h"

namespace shop {

void registerShopClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, MenuBox_6_35);
  KIT_CLASS(classes, Symbol2_60);
  KIT_CLASS(classes, Symbol53_61);
}

}  // namespace shop
