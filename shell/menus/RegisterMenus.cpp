/*
 * Makes the menu clip classes known to the runtime's class registry, one KIT_CLASS entry for each
 * class whose header is included here.
 */
#include "shell/menus/RegisterMenus.h"

#include "kit/Register.h"
#include "shell/menus/EndPage_Back.h"
#include "shell/menus/MainBt_1_8.h"
#include "shell/menus/MainBt_2_4.h"
#include "shell/menus/MainBt_3_22.h"
#include "shell/menus/MainBt_4_24.h"
#include "shell/menus/MainBt_6_29.h"
#include "shell/menus/MainBt_7_62.h"
#include "shell/menus/MainMenu_Mc.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_1copy2_27.h"
#include "shell/menus/MenuBox_1copy3_276.h"
#include "shell/menus/MenuBox_1copy4_28.h"
#include "shell/menus/MenuBox_1copy5_30.h"
#include "shell/menus/MenuBox_1copy_21.h"
#include "shell/menus/MenuBox_6copy13_121.h"
#include "shell/menus/MenuBox_6copy3_78.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "shell/menus/MenuBox_6copy6_87.h"
#include "shell/menus/MenuBox_6copy7_90.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "shell/menus/PauseMessage.h"
#include "shell/menus/Symbol139_401.h"
#include "shell/menus/Symbol139copy2_403.h"
#include "shell/menus/Symbol139copy_402.h"
#include "shell/menus/Symbol13_261.h"
#include "shell/menus/Symbol173_63.h"
#include "shell/menus/Symbol34_264.h"
#include "shell/menus/Symbol40_106.h"

namespace shell {

// Adds 29 classes: the MainBt buttons, small Symbol clips, the main menu, the menu boxes, the
// end-page texts and back button, and the pause box with its message.
void registerMenuClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, MainBt_1_8);
  KIT_CLASS(classes, MainBt_4_24);
  KIT_CLASS(classes, MainBt_2_4);
  KIT_CLASS(classes, MainBt_3_22);
  KIT_CLASS(classes, MainBt_7_62);
  KIT_CLASS(classes, MainBt_6_29);
  // These three come from their single-class headers included above (Symbol173_63.h,
  // Symbol40_106.h, Symbol13_261.h), not from PageButtons.h.
  KIT_CLASS(classes, Symbol173_63);
  KIT_CLASS(classes, Symbol40_106);
  KIT_CLASS(classes, Symbol13_261);
  KIT_CLASS(classes, MainMenu_Mc);
  KIT_CLASS(classes, MenuBox_1_15);
  KIT_CLASS(classes, MenuBox_1copy4_28);
  KIT_CLASS(classes, MenuBox_1copy5_30);
  KIT_CLASS(classes, MenuBox_1copy2_27);
  KIT_CLASS(classes, MenuBox_1copy3_276);
  KIT_CLASS(classes, MenuBox_6copy6_87);
  KIT_CLASS(classes, Symbol139_401);
  KIT_CLASS(classes, Symbol139copy_402);
  KIT_CLASS(classes, Symbol139copy2_403);
  KIT_CLASS(classes, EndPage_Back);
  // The options box and the vibration prompt are likewise taken from their own headers,
  // MenuBox_1copy_21.h and MenuBox_6copy13_121.h.
  KIT_CLASS(classes, MenuBox_1copy_21);
  KIT_CLASS(classes, MenuBox_6copy13_121);
  KIT_CLASS(classes, MenuBox_6copy3_78);
  KIT_CLASS(classes, MenuBox_6copy5_79);
  KIT_CLASS(classes, MenuBox_6copy4_80);
  KIT_CLASS(classes, MenuBox_6copy7_90);
  KIT_CLASS(classes, MenuBox_6copy8_91);
  KIT_CLASS(classes, Symbol34_264);
  // PauseMessage is the class the pause box Symbol34_264 uses for its msg child.
  KIT_CLASS(classes, PauseMessage);
}

}  // namespace shell
