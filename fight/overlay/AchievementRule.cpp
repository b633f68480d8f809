/*
 * Tests one achievement's condition against a snapshot of facts. Level and phase are compared
 * exactly, while the record's values use number conversion or loose equality, so a stored string
 * still matches.
 */
#include "fight/overlay/AchievementRule.h"

namespace fight {

bool achievementCondition(int n, const AchievementFacts& facts) {
  bool levelSevenWon = facts.lvl == 7 && facts.act == 2;
  switch (n) {
    case 1:
      return facts.lvl == 1 && facts.act == 2;
    case 2:
      return facts.act == 3;
    case 3:
      return facts.wp >= 3 && facts.wp <= 10;
    case 4:
      return facts.costume != 1;
    case 5:
      return facts.objectsBroken.toNumber() >= 200;
    case 6:
      return levelSevenWon && facts.dif.looseEquals(1);
    case 7:
      return levelSevenWon && facts.dif.looseEquals(2);
    case 8:
      return levelSevenWon && facts.dif.looseEquals(3);
    default:
      return false;
  }
}

}  // namespace fight
