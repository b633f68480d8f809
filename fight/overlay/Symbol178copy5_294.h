#pragma once

#include "fight/overlay/HintPanel.h"

namespace fight {

// The panel of hint 5 (hint clip frame 15): hit hard: scrape the enemy on the walls (texts 109,
// 110).
class Symbol178copy5_294 : public HintPanel {
 public:
  Symbol178copy5_294() : HintPanel(109, 110) {}
};

}  // namespace fight
