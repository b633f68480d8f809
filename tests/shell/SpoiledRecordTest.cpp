// Spoiled player records on disk, continued from the main menu: each value the game cannot use
// is repaired once, where the record is loaded, with one warning; the home page and a fight run
// on the repaired record without a script ending, and the next save writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Number.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/SharedObjectFile.h"
#include "shell/menus/MenuBox_6copy8_91.h"
#include "tests/shop/ShopTestSupport.h"

namespace {

namespace fs = std::filesystem;
using shell::MainTimeline;

struct Spoiled {
  const char* key;
  rt::Value stored;  // undefined: the record lacks the key
  // What the record holds after loading (undefined: still missing) and, for a repair, how the
  // warning shows the stored value; empty when the value is kept without a warning.
  rt::Value loaded;
  std::string shown;
  // Other keys of the stored record, set before `key`.
  std::vector<std::pair<const char*, rt::Value>> also = {};
};

const double nan = rt::NaN;
const double inf = std::numeric_limits<double>::infinity();
const rt::Value missing;
const rt::Value anObject = rt::Value(rt::Object::make());

// Writes the shared object "Zindrel_001" of `dir` with the default record, spoiled.
void storeSpoiledRecord(const fs::path& dir, const Spoiled& c) {
  auto record = MainTimeline::newRecord();
  for (const auto& [key, value] : c.also) record->set(key, value);
  if (c.stored.isUndefined())
    record->remove(c.key);
  else
    record->set(c.key, c.stored);
  auto data = rt::Object::make();
  data->set("userVars", rt::Value(record));
  fs::path file = rt::storage::fileFor(dir, "Zindrel_001", "/");
  fs::create_directories(file.parent_path());
  ASSERT_EQ(rt::storage::writeSaveFile(file, rt::storage::encodeFile(*data)), "");
}

bool same(const rt::Value& a, const rt::Value& b) {
  if (a.isNumber() && b.isNumber() && rt::isNaN(a.asNumber())) return rt::isNaN(b.asNumber());
  return a.storage().index() == b.storage().index() && a.looseEquals(b);
}

// Scripts ended by a missing value since the capture was last cleared.
std::vector<std::string> aborts(zt::GameHarness& game) {
  std::vector<std::string> out;
  for (const auto& line : game.log().lines(rt::LogLevel::debug))
    if (line.find(" ended: ") != std::string::npos) out.push_back(line);
  return out;
}

void runSpoiled(const Spoiled& c) {
  SCOPED_TRACE(std::string(c.key) + " stored as " + c.stored.toString());
  fs::path dir = zt::makeTempDir();
  storeSpoiledRecord(dir, c);
  {
    zt::GameOptions options;
    options.dataDir = dir;
    zt::GameHarness game(options);
    ASSERT_TRUE(zt::continueSavedGame(game, 2));
    auto& hub = game.hub();

    std::vector<std::string> lines;
    for (const auto& line : game.warningLines())
      if (line.rfind("the player record's ", 0) == 0) lines.push_back(line);
    EXPECT_TRUE(same(hub.userVars->get(c.key), c.loaded)) << hub.userVars->get(c.key).toString();
    if (c.shown.empty()) {
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      ASSERT_EQ(lines.size(), 1u);
      const std::string& line = lines[0];
      std::string used =
          c.loaded.isString() ? "\"" + c.loaded.asString() + "\"" : c.loaded.toString();
      EXPECT_EQ(line.rfind("the player record's " + std::string(c.key) + " is " + c.shown, 0), 0u)
          << line;
      const std::string end = ": " + used + " is used";
      EXPECT_EQ(line.substr(line.size() - std::min(line.size(), end.size())), end) << line;
    }

    // The home page, its costume browser and price, then PLAY: the difficulty page first on
    // level 1, then the fight on the record's level; no script of theirs ends on the record.
    game.log().clearCapture();
    auto home = zt::shownBox<shop::MenuBox_6_35>(game, *hub.submenuu);
    ASSERT_TRUE(home);
    game.step(5);
    EXPECT_NE(home->coins->child<rt::TextField>("txx")->text(), "NaN");
    double level = hub.record().number(shell::key::lvl);
    zt::tapButton(game, *home->mc[5]);
    if (level == 1) {
      auto difficulty = zt::shownBox<shell::MenuBox_6copy8_91>(game, *hub.submenuu);
      ASSERT_TRUE(difficulty);
      zt::tapButton(game, *difficulty->mc1);
    }
    ASSERT_TRUE(game.stepUntil([&] { return hub.gotoPlace == 4; }, 400));
    game.step(30);
    EXPECT_EQ(hub.lvl, level);
    EXPECT_TRUE(hub.costume >= 1 && hub.costume <= 7) << hub.costume;
    EXPECT_TRUE(aborts(game).empty()) << aborts(game).front();
    // The play button saved the repaired record (the worn costume as a number).
    auto saved = zt::storedData(dir)["userVars"];
    if (c.loaded.isUndefined()) {
      EXPECT_FALSE(saved.contains(c.key));
    } else if (saved[c.key].is_string()) {
      EXPECT_TRUE(c.loaded.looseEquals(saved[c.key].get<std::string>())) << saved[c.key];
    } else {
      EXPECT_TRUE(c.loaded.looseEquals(saved[c.key].get<double>())) << saved[c.key];
    }
  }
  fs::remove_all(dir);
}

TEST(SpoiledRecord, TheLevelIsOneOfOneToEight) {
  const std::vector<Spoiled> cases = {
      {"lvl", 0, 1, "0"},
      {"lvl", -1, 1, "-1"},
      {"lvl", 2.5, 1, "2.5"},
      {"lvl", 9, 1, "9"},
      {"lvl", 1e308, 1, "1e+308"},
      {"lvl", nan, 1, "NaN"},
      {"lvl", inf, 1, "Infinity"},
      {"lvl", "abc", 1, "\"abc\""},
      {"lvl", anObject, 1, "an object"},
      {"lvl", rt::Value(rt::Null{}), 1, "null"},
      {"lvl", missing, 1, "missing"},
      {"lvl", "3", "3", ""},  // a number written as text is taken as it is
      {"lvl", 4, 4, ""},
  };
  for (const Spoiled& c : cases) runSpoiled(c);
}

TEST(SpoiledRecord, TheCostumeIsOneOfTheShopsSevenAndOwned) {
  const std::vector<Spoiled> cases = {
      {"costume", 2.5, 1, "2.5"},
      {"costume", nan, 1, "NaN"},
      {"costume", "abc", 1, "\"abc\""},
      {"costume", 8, 1, "8", {{"costume_8", 2}}},
      {"costume", 9, 1, "9"},
      {"costume", 10, 1, "10", {{"costume_10", 2}}},
      {"costume", 3, 1, "3, not a costume the record owns"},
      {"costume", missing, 1, "missing"},
      {"costume", 3, 3, "", {{"costume_3", 2}}},
      {"costume", "5", "5", "", {{"costume_5", "2"}}},
  };
  for (const Spoiled& c : cases) runSpoiled(c);
}

TEST(SpoiledRecord, CountsAreWholeNumbersFromNought) {
  const std::vector<Spoiled> cases = {
      {"coins", nan, 0, "NaN"},
      {"coins", -inf, 0, "-Infinity"},
      {"coins", -50, 0, "-50"},
      {"coins", "lots", 0, "\"lots\""},
      {"coins", missing, 0, "missing"},
      {"coins", "1234", "1234", ""},
      {"wp_4", -3, 0, "-3"},
      {"wp_4", 2.5, 2, "2.5"},
      {"wp_4", "abc", 0, "\"abc\""},
      {"wp_4", missing, missing, ""},  // an item count a record lacks is none
      {"lives", "lots", 5, "\"lots\""},
      {"lives", -2, 0, "-2"},
      {"lives", missing, 5, "missing"},
      {"objectsBroken", nan, 0, "NaN"},
      {"objectsBroken", missing, 0, "missing"},
  };
  for (const Spoiled& c : cases) runSpoiled(c);
}

TEST(SpoiledRecord, FlagsAreOneOrTwo) {
  const std::vector<Spoiled> cases = {
      {"ac_3", "yes", 1, "\"yes\""},
      {"ac_3", "2", "2", ""},
      {"dif_1", 7, 1, "7"},
      {"social_2", true, 1, "true"},
      {"tuto_2", nan, 1, "NaN"},
      {"costume_1", anObject, 2, "an object"},  // the original costume is owned from the start
      {"costume_5", rt::Value(rt::Null{}), 1, "null"},
      {"tuto_3", missing, missing, ""},  // a flag a record lacks stays missing
  };
  for (const Spoiled& c : cases) runSpoiled(c);
}

TEST(SpoiledRecord, TheDifficultyAndTheGiftDay) {
  const std::vector<Spoiled> cases = {
      {"dif", 4, 1, "4"},
      {"dif", nan, 1, "NaN"},
      {"dif", missing, 1, "missing"},
      {"dif", "3", "3", "", {{"dif_2", 2}}},
      {"dailyGiftDate", 45, "", "45"},
      {"dailyGiftDate", anObject, "", "an object"},
  };
  for (const Spoiled& c : cases) runSpoiled(c);
}

}  // namespace
