/*
 * Slot and tap rules of the fight's item list. A slot reflects its stock count, and a tap acts
 * only for an item above 1 with at least one held.
 */
#include "shop/Symbol39_277.h"

namespace shop {

namespace key = shell::key;

void Symbol39_277::showSlot(shell::Symbol40_106& slot, const shell::PlayerRecord& record,
                            double item) {
  // The Plaster's slot is hidden, but it still gets its frame set below.
  if (item == 1) slot.setVisible(false);
  slot.gotoAndStop(countOf(record, key::wp_n(item)) <= 0 ? 1 : 2);
}

void Symbol39_277::choose(shell::MainTimeline& hub, shell::PlayerRecord& record,
                          rt::MovieClip& panel, double item) {
  // The negated test also refuses a count that is NaN.
  if (item <= 1 || !(countOf(record, key::wp_n(item)) >= 1)) return;
  hub.wpNew = item;
  panel.gotoAndStop(12);
}

}  // namespace shop
