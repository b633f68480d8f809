#pragma once

#include "shop/ItemList.h"

namespace shop {

// The shop's item list (sub-menu page 16, from the home page's item button): every slot shows
// its held frame 2 and the count held; a tap on any slot, none held included, plays effect 114
// and opens the item shop (page 17) on that item (the hub's `product`). Back: the home page.
class Symbol39copy2_105 : public ItemList<Symbol39copy2_105> {
 public:
  void showSlot(shell::Symbol40_106& slot, const shell::PlayerRecord& record, double item);
  void choose(shell::MainTimeline& hub, shell::PlayerRecord& record, rt::MovieClip& menu,
              double item);
};

}  // namespace shop
