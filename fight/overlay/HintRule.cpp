/*
 * Decides when each of the five hints opens and when an open one closes. Hint 1 always opens; once
 * tutoTimer2 has run out, hint 2 closes by itself and the others need pressed 2.
 */
#include "fight/overlay/HintRule.h"

namespace fight {

bool hintOpens(int n, const HintFacts& facts) {
  bool freeFight = facts.act == 1;
  switch (n) {
    case 1:
      return true;
    case 2:
      return facts.lvl != 4 && freeFight && facts.itemsInStock;
    case 3:
      return freeFight;
    case 4:
      return facts.clipped == 2 && freeFight;
    case 5:
      return facts.lvl == 5 && facts.knocked == 2 && freeFight;
    default:
      return false;
  }
}

bool hintCloses(int n, double tutoTimer2, double pressed) {
  if (!(tutoTimer2 <= 0)) return false;
  return n == 2 || pressed == 2;
}

}  // namespace fight
