#pragma once

namespace fight {

// The five tutorial hints' own rules (fight/overlay/HintsSection.cpp). Hint N shows on the hint
// clip's frame 10 + N with its panel (title, text): 1 (122, 103) keep the finger pressed,
// 2 (121, 104) release it to equip items, 3 (107, 105) bash, 4 (108, 106) shake off a grip,
// 5 (109, 110) scrape the enemy on the walls.
inline constexpr int kHints = 5;

// What the opening conditions read: the hub's values and whether the record holds any of
// items 1 to 6.
struct HintFacts {
  double lvl = 0;
  double act = 0;      // 1 free fight
  double clipped = 1;  // 2 while the enemy holds the finger
  double knocked = 1;  // 2 while the enemy is knocked down
  bool itemsInStock = false;
};

// Hint N's own opening condition, besides the common ones (its record flag still 1, no hint
// shown, the free-fight countdown run out, the fight panel on its frame 1). N outside 1..5:
// never.
bool hintOpens(int n, const HintFacts& facts);

// Whether shown hint N closes in this frame: once `tutoTimer2` has run out, hint 2 by itself and
// the others on a touch down (`pressed` 2).
bool hintCloses(int n, double tutoTimer2, double pressed);

}  // namespace fight
