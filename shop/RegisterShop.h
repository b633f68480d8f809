#pragma once

#include "runtime/movie/ClassRegistry.h"

namespace shop {

// Registers every class of the shop folder under its symbol's class name (KIT_CLASS,
// kit/Register.h). shell::registerClasses calls it.
void registerShopClasses(rt::ClassRegistry& classes);

}  // namespace shop
