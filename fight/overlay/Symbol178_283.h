#pragma once

#include "fight/overlay/HintPanel.h"

namespace fight {

// The panel of hint 1 (hint clip frame 11): keep your finger pressed (texts 122, 103).
class Symbol178_283 : public HintPanel {
 public:
  Symbol178_283() : HintPanel(122, 103) {}
};

}  // namespace fight
