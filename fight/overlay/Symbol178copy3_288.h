#pragma once

#include "fight/overlay/HintPanel.h"

namespace fight {

// The panel of hint 3 (hint clip frame 13): bash: slide your finger (texts 107, 105).
class Symbol178copy3_288 : public HintPanel {
 public:
  Symbol178copy3_288() : HintPanel(107, 105) {}
};

}  // namespace fight
