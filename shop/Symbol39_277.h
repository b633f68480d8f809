#pragma once

#include "shop/ItemList.h"

namespace shop {

// The fight's item list (page 11 of the fight panel `panell`, from the pause box's item
// button): the Plaster's slot is hidden, a slot shows frame 2 while its item is in stock (the
// record's wp_n above 0) and frame 1 otherwise. A tap on an item in stock chooses it: the hub's
// `wpNew` (the fight takes it, and one from the stock, once it runs again) and the notice on
// panel page 12. A tap on an item not in stock does nothing. Back: the pause page 2.
class Symbol39_277 : public ItemList<Symbol39_277> {
 public:
  void showSlot(shell::Symbol40_106& slot, const shell::PlayerRecord& record, double item);
  void choose(shell::MainTimeline& hub, shell::PlayerRecord& record, rt::MovieClip& panel,
              double item);
};

}  // namespace shop
