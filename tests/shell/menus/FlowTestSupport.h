#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "runtime/storage/SaveWriter.h"
#include "shell/menus/MenuBox_1_15.h"
#include "shell/menus/MenuBox_6copy4_80.h"
#include "shell/menus/MenuBox_6copy5_79.h"
#include "shell/menus/SubMenu_33.h"
#include "tests/shell/menus/MenuTestSupport.h"

namespace zt {

// The box named "boxx" on the current page of a menu clip, once it shows (null when the page
// has none).
template <class Box>
std::shared_ptr<Box> shownBox(GameHarness& game, rt::MovieClip& menu) {
  auto box = std::dynamic_pointer_cast<Box>(menu.getChildByName("boxx"));
  if (box && !box->visible()) game.stepUntil([&] { return box->visible(); }, 5);
  return box;
}

// A real tap on a button, then one frame for its box to act.
inline void tapButton(GameHarness& game, const shell::LinkButton& button) {
  game.tapOn(*button.bt);
  game.step();
}

// The icon a button or label shows (its caption holder's `boxx` frame), 0 when it shows text.
inline int iconOf(const rt::MovieClip& clip) {
  auto holder = holderOf(clip);
  auto icon = holder->getChildByName("boxx");
  return icon ? std::static_pointer_cast<rt::MovieClip>(icon)->currentFrame() : 0;
}

// After a won fight: "Level completed" (sub-menu page 8) left by its button, then the level box
// once it shows and has written its captions (one frame). Null when either page does not show.
inline std::shared_ptr<shell::MenuBox_6copy4_80> levelBoxAfterWin(GameHarness& game) {
  rt::MovieClip& menu = *game.hub().submenuu;
  auto completed = shownBox<shell::MenuBox_6copy5_79>(game, menu);
  if (!completed || menu.currentFrame() != 8) return nullptr;
  tapButton(game, *completed->mc1);
  auto level = shownBox<shell::MenuBox_6copy4_80>(game, menu);
  if (level) game.step();
  return level;
}

// A new game through the main box: the sub menu opens on the difficulty page.
inline shell::MainTimeline& startNewGame(GameHarness& game) {
  auto& hub = game.startAtMainMenu();
  auto mainBox = shownBox<shell::MenuBox_1_15>(game, *hub.menuu);
  tapButton(game, *mainBox->mc2);
  return hub;
}

// The stored data of the shared object "Zindrel_001" as written on disk (null without a file).
inline nlohmann::json storedData(const std::filesystem::path& dataDir) {
  rt::storage::SaveWriter::instance().settle(std::chrono::seconds(20));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
    if (entry.path().filename() == "Zindrel_001.json") {
      std::ifstream in(entry.path());
      return nlohmann::json::parse(in)["data"];
    }
  }
  return nullptr;
}

inline int soundsNamed(GameHarness& game, const std::string& id) {
  int n = 0;
  for (const auto& r : game.sounds().records()) n += r.sound.id == id;
  return n;
}

}  // namespace zt
