/*
 * Slot and tap rules of the shop's item list: a slot always shows frame 2 whatever the record
 * holds, and a tap stores the item as the hub's product before page 17 opens on it.
 */
#include "shop/Symbol39copy2_105.h"

#include "shell/sound/SoundRule.h"

namespace shop {

void Symbol39copy2_105::showSlot(shell::Symbol40_106& slot, const shell::PlayerRecord&, double) {
  slot.gotoAndStop(2);
}

void Symbol39copy2_105::choose(shell::MainTimeline& hub, shell::PlayerRecord&, rt::MovieClip& menu,
                               double item) {
  shell::playEffect(hub, 114);
  hub.product = item;
  menu.gotoAndStop(17);
}

}  // namespace shop
