#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "fight/actor/corps_51.h"
#include "fight/actor/tete_56.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_1copy4_28.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "shop/MenuBox_6_35.h"
#include "shop/Symbol39copy2_105.h"
#include "tests/shell/menus/FlowTestSupport.h"

namespace zt {

// The home page of a new game, reached by the difficulty page's way back; `prepare` changes the
// record (and the hub) first, before the home box sets itself up. The box has run its first
// frame when this returns.
inline std::shared_ptr<shop::MenuBox_6_35> openHomePage(
    GameHarness& game, const std::function<void(shell::MainTimeline&)>& prepare = {}) {
  auto& hub = startNewGame(game);
  auto difficulty = shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
  if (!difficulty) return nullptr;
  // Today's gift is given, so the home page stays on page 2.
  game.script([&] {
    hub.record().set(shell::key::dailyGiftDate, hub.date);
    if (prepare) prepare(hub);
  });
  tapButton(game, *difficulty->mc0);
  return shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
}

// A new game whose record is set to level `level` before the home page sets itself up, then the
// home page's play button: the loading place, then the fight on that level. The script ends
// (std::runtime_error) when the home page or the fight place is not reached.
inline shell::MainTimeline& newGameOnLevel(GameHarness& game, double level) {
  auto home = openHomePage(
      game, [level](shell::MainTimeline& hub) { hub.record().set(shell::key::lvl, level); });
  if (!home) throw std::runtime_error("no home page");
  auto& hub = game.hub();
  tapButton(game, *home->mc[5]);  // play
  if (!game.stepUntil([&] { return hub.gotoPlace == 4; }, 400))
    throw std::runtime_error("the fight place was not entered");
  return hub;
}

inline int pageOf(shell::MainTimeline& hub) {
  return hub.submenuu->currentFrame();
}

// A saved game continued from the main menu (its "Continue"), until the sub menu shows `page`
// (false when it does not within a few frames). The page's box has not run its set-up yet.
inline bool continueSavedGame(GameHarness& game, int page) {
  auto& hub = game.startAtMainMenu();
  auto mainBox = shownBox<shell::MenuBox_1_15>(game, *hub.menuu);
  if (!mainBox) return false;
  tapButton(game, *mainBox->mc2);
  auto existing = shownBox<shell::MenuBox_1copy4_28>(game, *hub.menuu);
  if (!existing) return false;
  tapButton(game, *existing->mc1);  // Continue
  return game.stepUntil([&] { return hub.submenuu && pageOf(hub) == page; }, 10);
}

inline double coinsOf(shell::MainTimeline& hub) {
  return hub.record().number(shell::key::coins);
}

inline bool owns(shell::MainTimeline& hub, double costume) {
  return hub.record().isSet(shell::key::costume_n(costume));
}

// The frames the preview's body and head show (the costume they wear).
inline std::pair<int, int> previewCostume(const shop::MenuBox_6_35& box) {
  auto body = std::dynamic_pointer_cast<fight::corps_51>(box.perso->getChildByName("corps"));
  auto head = std::dynamic_pointer_cast<fight::tete_56>(box.perso->getChildByName("tete"));
  return {body ? body->currentFrame() : 0, head ? head->currentFrame() : 0};
}

// The number the coin counter shows.
inline std::string counterText(shell::MainTimeline& hub) {
  return hub.submenuu->coins->coins->boxx->child<rt::TextField>("txx")->text();
}

// The shop's item list (page 16), by the home page's item button; `prepare` as for the home
// page. The list has run its first frame when this returns.
inline std::shared_ptr<shop::Symbol39copy2_105> openItemList(
    GameHarness& game, const std::function<void(shell::MainTimeline&)>& prepare = {}) {
  auto home = openHomePage(game, prepare);
  if (!home) return nullptr;
  tapButton(game, *home->mc[0]);
  return shownBox<shop::Symbol39copy2_105>(game, *game.hub().submenuu);
}

// A real tap on an item slot, then one frame for its list to act.
inline void tapSlot(GameHarness& game, const shell::Symbol40_106& slot) {
  game.tapOn(*slot.bt);
  game.step();
}

// The count an item slot shows.
inline std::string slotCount(const shell::Symbol40_106& slot) {
  return captionOf(*slot.boxx2->child<shell::LabelClip>("title1"));
}

}  // namespace zt
