#pragma once

#include "fight/overlay/HintPanel.h"

namespace fight {

// The panel of hint 2 (hint clip frame 12): release your finger to equip weapons; it closes by
// itself (texts 121, 104).
class Symbol178copy2_285 : public HintPanel {
 public:
  Symbol178copy2_285() : HintPanel(121, 104) {}
};

}  // namespace fight
