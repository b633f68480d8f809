// Section 3 of the fight frame: the tutorial hints (every frame; each step has its own conditions).
#include "fight/FightHub.h"
#include "fight/overlay/HintRule.h"
#include "shell/PlayerRecord.h"

namespace fight {

namespace {

// Whether the record holds any of items 1 to 6.
bool itemsInStock(const shell::PlayerRecord& record) {
  for (int n = 1; n <= 6; ++n)
    if (record.number(shell::key::wp_n(n)) > 0) return true;
  return false;
}

}  // namespace

// Hint N shows on the hint clip's frame 10 + N and freezes the fight. A hint opens after 150
// running frames of free fight without one (its own condition, its record flag still 1) and
// only while the fight panel is on its frame 1, so none opens hidden behind the pause or dead
// page. A shown hint stays at least 150 frames, frozen or not; then hint 2 closes by itself and
// the others on a touch. Closing marks it seen in the record and runs the fight again.
void FightHub::hintsSection() {
  StatusOverlay_Mc& overlay = *interr;
  Symbol176_281& hint = *overlay.tuto;
  bool panelClosed = overlay.panell->currentFrame() == 1;
  hint.setVisible(panelClosed);

  if (hint.currentFrame() == 1) {
    if (tutoTimer > 0 && pausedd == 1 && act == 1) tutoTimer -= 1;
  } else {
    tutoTimer = 150;
    if (tutoTimer2 > 0) tutoTimer2 -= 1;
  }

  if (hint.currentFrame() == 1 && tutoTimer <= 0 && panelClosed) {
    shell::PlayerRecord userRecord = record();
    HintFacts facts{lvl, act, clipped, knocked, itemsInStock(userRecord)};
    for (int n = 1; n <= kHints; ++n) {
      if (userRecord.get(shell::key::tuto_n(n)).looseEquals(1) && hintOpens(n, facts)) {
        tutoTimer2 = 150;
        pausedd = 2;
        hint.gotoAndStop(10 + n);
        break;
      }
    }
  }

  for (int n = 1; n <= kHints; ++n) {
    if (hint.currentFrame() == 10 + n && hintCloses(n, tutoTimer2, pressed)) {
      record().set(shell::key::tuto_n(n), 2);
      pausedd = 1;
      hint.gotoAndStop(1);
    }
  }
}

}  // namespace fight
