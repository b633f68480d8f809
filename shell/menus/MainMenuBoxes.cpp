/*
 * Implements five main-menu boxes directly on rt::MovieClip: each constructor binds its named
 * children and registers frame1 and frame2 as frame scripts 0 and 1. frame1 hides the box, and
 * frame2 writes its icons or captions and then opens it. prog returns at once unless the box is
 * shown; otherwise it polls the buttons and either moves the parent menu clip with gotoAndStop or
 * calls the main timeline. The boxes share the main timeline's state (noMuz, langue, fromNewGame)
 * and its user shared object, which holds "userVars" and "langue".
 */
#include "shell/menus/MainMenuBoxes.h"

#include <string>

#include "runtime/es/Text.h"
#include "runtime/storage/SharedObject.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Box.h"

namespace shell {

namespace {

// Throws rt::ScriptAbort when the timeline has no shared object, so the readers at the play button
// and the language scan stop there instead of dereferencing null.
rt::SharedObject& storeOf(MainTimeline& main) {
  if (!main.user) throw rt::ScriptAbort("the shared object user is null");
  return *main.user;
}

// Captions of the two-button dialogs: heading (style 4), question (5), two answers.
template <class Box>
void writeDialog(Box& box, MainTimeline& main, double heading, double question, double yes,
                 double no, double answerSize) {
  // Heading and question use caption styles 4 and 5, and both answers share answerSize; the
  // numeric arguments are text ids looked up through main.text.
  box::caption(need(box.title1, box, "title1").vars(), main.text(heading), 4);
  box::caption(need(box.title2, box, "title2").vars(), main.text(question), 5);
  box::caption(need(box.mc1, box, "mc1").vars(), main.text(yes), answerSize);
  box::caption(need(box.mc2, box, "mc2").vars(), main.text(no), answerSize);
}

// Binds the four dialog children by name and then registers the hide and open scripts, the same
// order the main box's constructor follows by hand.
template <class Box>
void bindDialog(Box& box) {
  box.bindChild("mc1", box.mc1);
  box.bindChild("mc2", box.mc2);
  box.bindChild("title1", box.title1);
  box.bindChild("title2", box.title2);
  box.addFrameScript(0, &Box::frame1);
  box.addFrameScript(1, &Box::frame2);
}

}  // namespace

// The main box.

MenuBox_1_15::MenuBox_1_15() {
  bindChild("mc1", mc1);
  bindChild("mc2", mc2);
  bindChild("mc3", mc3);
  bindChild("mc4", mc4);
  addFrameScript(0, &MenuBox_1_15::frame1);
  addFrameScript(1, &MenuBox_1_15::frame2);
}

void MenuBox_1_15::frame1() {
  box::hide(*this);
}

void MenuBox_1_15::frame2() {
  LinkButton& games = need(mc1, *this, "mc1");
  // mc1 is the link button; prog only clears its click flag, because the click itself follows the
  // URL taken from the game settings.
  games.vars().iconn = 37;
  games.vars().dalink = 2;
  games.url = rt::URLRequest(gameSettings().storeGamesUrl);
  need(mc2, *this, "mc2").vars().iconn = 2;
  need(mc3, *this, "mc3").vars().iconn = 1;
  box::open(*this);
}

void MenuBox_1_15::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  // Rewritten every frame from noMuz (2 gives icon 6, anything else 5), so a toggle at the bottom
  // shows on the next frame.
  need(mc4, *this, "mc4").vars().iconn = main->noMuz == 2 ? 6 : 5;
  box::clicked(mc1, *this, "mc1");  // the button opened its link itself
  if (box::clicked(mc2, *this, "mc2")) {
    // If "userVars" is undefined or null there is nothing to overwrite: a new game starts at once
    // (fromNewGame 2, save, sub menu). Otherwise page 5 asks about the existing game.
    const rt::Value& stored = storeOf(*main).data()->get("userVars");
    if (stored.isUndefined() || stored.isNull()) {
      main->fromNewGame = 2;
      main->saveGo();
      main->gotoSubMenu();
    } else {
      menu->gotoAndStop(5);
    }
  }
  if (box::clicked(mc3, *this, "mc3")) menu->gotoAndStop(3);
  // Flips between 1 and 2; any value other than 2, including a value never set, becomes 2.
  if (box::clicked(mc4, *this, "mc4")) main->noMuz = main->noMuz == 2 ? 1 : 2;
}

// The existing-game box.

MenuBox_1copy4_28::MenuBox_1copy4_28() {
  bindDialog(*this);
}

void MenuBox_1copy4_28::frame1() {
  box::hide(*this);
}

void MenuBox_1copy4_28::frame2() {
  // Texts 9 and 10 head the box, 11 and 12 are the answers, at answer size 2.
  writeDialog(*this, *hub(*this), 9, 10, 11, 12, 2);
  box::open(*this);
}

void MenuBox_1copy4_28::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  if (box::clicked(mc1, *this, "mc1")) {
    // The stored record is loaded before the sub menu is entered.
    main->loadGo();
    main->gotoSubMenu();
  }
  // "New game" leads to the overwrite box on page 6 rather than starting at once.
  if (box::clicked(mc2, *this, "mc2")) menu->gotoAndStop(6);
}

// The overwrite box.

MenuBox_1copy5_30::MenuBox_1copy5_30() {
  bindDialog(*this);
}

void MenuBox_1copy5_30::frame1() {
  box::hide(*this);
}

void MenuBox_1copy5_30::frame2() {
  writeDialog(*this, *hub(*this), 15, 16, 13, 14, 3);
  box::open(*this);
}

void MenuBox_1copy5_30::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  if (box::clicked(mc1, *this, "mc1")) {
    // Same path as the main box's play button when no record exists.
    main->fromNewGame = 2;
    main->saveGo();
    main->gotoSubMenu();
  }
  if (box::clicked(mc2, *this, "mc2")) menu->gotoAndStop(5);
}

// The language box.

MenuBox_1copy2_27::MenuBox_1copy2_27() {
  // Names start at 1 and indices at 0: "mc1" binds mc[0] and "mc11" binds mc[10].
  for (std::size_t n = 1; n <= mc.size(); ++n) bindChild("mc" + std::to_string(n), mc[n - 1]);
  bindChild("mc99", mc99);
  bindChild("title1", title1);
  addFrameScript(0, &MenuBox_1copy2_27::frame1);
  addFrameScript(1, &MenuBox_1copy2_27::frame2);
}

void MenuBox_1copy2_27::frame1() {
  box::hide(*this);
}

void MenuBox_1copy2_27::frame2() {
  box::caption(need(title1, *this, "title1").vars(), hub(*this)->text(4), 4);
  for (std::size_t n = 1; n <= mc.size(); ++n) {
    std::string name = "mc" + std::to_string(n);
    // Flag icons run from 11 to 21: n = 1 gives 11 and n = 11 gives 21.
    need(mc[n - 1], *this, name.c_str()).vars().iconn = 10 + static_cast<double>(n);
  }
  need(mc99, *this, "mc99").vars().iconn = 7;
  box::open(*this);
}

// Every flag reported this frame is taken in button order, so the highest one stays chosen.
void MenuBox_1copy2_27::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  Vars& vars = need(allVars, *this);
  vars.ii = 1;
  while (vars.ii <= 11) {
    std::string name = "mc" + rt::es::numberToString(vars.ii);
    // ii is a double cast to an index: ii = 3 reads mc[2] under the name "mc3"; the loop ends with
    // ii at 12.
    if (box::clicked(mc[static_cast<std::size_t>(vars.ii) - 1], *this, name.c_str())) {
      main->langue = vars.ii;
      rt::SharedObject& store = storeOf(*main);
      // Flushed right after setting, so the choice is written to the shared object within the same
      // frame.
      store.data()->set("langue", main->langue);
      store.flush();
      menu->gotoAndStop(3);
    }
    vars.ii += 1;
  }
  // The back button returns to options (page 3) and leaves langue unchanged.
  if (box::clicked(mc99, *this, "mc99")) menu->gotoAndStop(3);
}

// The quit confirmation.

MenuBox_1copy3_276::MenuBox_1copy3_276() {
  bindDialog(*this);
}

void MenuBox_1copy3_276::frame1() {
  box::hide(*this);
}

void MenuBox_1copy3_276::frame2() {
  // Texts 63 and 64 head the box; the answers reuse texts 13 and 14 from the overwrite box.
  writeDialog(*this, *hub(*this), 63, 64, 13, 14, 3);
  box::open(*this);
}

void MenuBox_1copy3_276::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  if (box::clicked(mc1, *this, "mc1")) main->gotoSubMenu();
  // "No" returns the menu to page 2, while "yes" above leaves for the sub menu.
  if (box::clicked(mc2, *this, "mc2")) menu->gotoAndStop(2);
}

}  // namespace shell
