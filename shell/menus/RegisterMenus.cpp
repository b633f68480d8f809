#include "shell/menus/RegisterMenus.h"

#include "shell/menus/MainBt.h"
#include "shell/menus/PageButtons.h"

namespace shell {

void registerMenuClasses(rt::ClassRegistry& classes) {
  classes.add<MainBt_1_8>("MainBt_1_8");
  classes.add<MainBt_4_24>("MainBt_4_24");
  classes.add<MainBt_2_4>("MainBt_2_4");
  classes.add<MainBt_3_22>("MainBt_3_22");
  classes.add<MainBt_7_62>("MainBt_7_62");
  classes.add<MainBt_6_29>("MainBt_6_29");
  classes.add<Symbol173_63>("Symbol173_63");
  classes.add<Symbol40_106>("Symbol40_106");
  classes.add<Symbol13_261>("Symbol13_261");
}

}  // namespace shell
