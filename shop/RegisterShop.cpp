#include "shop/RegisterShop.h"

#include "kit/Register.h"

namespace shop {

void registerShopClasses(rt::ClassRegistry& classes) {}

}  // namespace shop
