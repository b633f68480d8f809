/*
 * Registers the levels folder's clip classes with the class registry. These are the eight level
 * clips, the marker and its sign picture, level 7's ground and heat meter, and the closing
 * sequence's message panel. Each KIT_CLASS line adds one class under its symbol's class name.
 */
#include "levels/RegisterLevels.h"

#include "kit/Register.h"
#include "levels/Level7_HeatMeter.h"
#include "levels/Level8_Messages.h"
#include "levels/LevelGround_7.h"
#include "levels/LevelMarkerSign_Mc.h"
#include "levels/LevelMarker_Mc.h"
#include "levels/sol_1.h"
#include "levels/sol_2.h"
#include "levels/sol_3.h"
#include "levels/sol_4.h"
#include "levels/sol_5.h"
#include "levels/sol_6.h"
#include "levels/sol_7.h"
#include "levels/sol_8.h"

namespace levels {

void registerLevelClasses(rt::ClassRegistry& classes) {
  KIT_CLASS(classes, sol_1);
  KIT_CLASS(classes, sol_2);
  KIT_CLASS(classes, sol_3);
  KIT_CLASS(classes, sol_4);
  KIT_CLASS(classes, sol_5);
  KIT_CLASS(classes, sol_6);
  KIT_CLASS(classes, sol_7);
  KIT_CLASS(classes, sol_8);
  // The marker and its sign picture are shared by levels 1 to 7, each of which places `redCercle`.
  KIT_CLASS(classes, LevelMarker_Mc);
  KIT_CLASS(classes, LevelMarkerSign_Mc);
  // Level 7's props and the closing sequence's panel.
  KIT_CLASS(classes, LevelGround_7);
  KIT_CLASS(classes, Level7_HeatMeter);
  KIT_CLASS(classes, Level8_Messages);
  // Level 4's rocket, level 6's crack hole.
}

}  // namespace levels
