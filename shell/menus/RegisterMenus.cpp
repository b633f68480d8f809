#include "shell/menus/RegisterMenus.h"

#include "shell/menus/EndPages.h"
#include "shell/menus/FlowBoxes.h"
#include "shell/menus/MainBt.h"
#include "shell/menus/MainMenuBoxes.h"
#include "shell/menus/MainMenu_Mc.h"
#include "shell/menus/MenuBox_6copy6_87.h"
#include "shell/menus/OptionsBoxes.h"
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
  classes.add<MainMenu_Mc>("MainMenu_Mc");
  classes.add<MenuBox_1_15>("MenuBox_1_15");
  classes.add<MenuBox_1copy4_28>("MenuBox_1copy4_28");
  classes.add<MenuBox_1copy5_30>("MenuBox_1copy5_30");
  classes.add<MenuBox_1copy2_27>("MenuBox_1copy2_27");
  classes.add<MenuBox_1copy3_276>("MenuBox_1copy3_276");
  classes.add<MenuBox_6copy6_87>("MenuBox_6copy6_87");
  classes.add<Symbol139_401>("Symbol139_401");
  classes.add<Symbol139copy_402>("Symbol139copy_402");
  classes.add<Symbol139copy2_403>("Symbol139copy2_403");
  classes.add<EndPage_Back>("EndPage_Back");
  classes.add<MenuBox_1copy_21>("MenuBox_1copy_21");
  classes.add<MenuBox_6copy13_121>("MenuBox_6copy13_121");
  classes.add<MenuBox_6copy3_78>("MenuBox_6copy3_78");
  classes.add<MenuBox_6copy5_79>("MenuBox_6copy5_79");
  classes.add<MenuBox_6copy4_80>("MenuBox_6copy4_80");
  classes.add<MenuBox_6copy7_90>("MenuBox_6copy7_90");
  classes.add<MenuBox_6copy8_91>("MenuBox_6copy8_91");
}

}  // namespace shell
