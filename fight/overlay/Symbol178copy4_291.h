#pragma once

#include "fight/overlay/HintPanel.h"

namespace fight {

// The panel of hint 4 (hint clip frame 14): shake to release the enemy's grip (texts 108, 106).
class Symbol178copy4_291 : public HintPanel {
 public:
  Symbol178copy4_291() : HintPanel(108, 106) {}
};

}  // namespace fight
