/*
 * Checks the player's saved record. It covers newRecord's defaults and key order, the main menu's
 * fresh record and date line, and saveGo and loadGo round trips through the shared object's file.
 * It also covers how stored language, vibration and costume values convert, recovery from a file
 * that does not parse, and the price tables derived from the discount. KeptData lets two harnesses
 * in one test share a data directory, so the second starts on the first one's files. Other tests
 * fill the "Zindrel_001" shared object before startAtMainMenu so that the hub meets that stored
 * state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/core/Number.h"
#include "runtime/core/ScriptAbort.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/time/Clock.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Keys in the order entries() yields them, so tests compare key order and not only the key set.
std::vector<std::string> keysOf(const rt::Object& o) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : o.entries()) keys.push_back(key);
  return keys;
}

// A data directory that outlives one game, to restart on the same files.
class KeptData : public ::testing::Test {
 protected:
  // Runs after the test body, when every harness created in it has already been destroyed.
  ~KeptData() override { std::filesystem::remove_all(dir); }
  zt::GameOptions options() {
    zt::GameOptions o;
    o.dataDir = dir;
    return o;
  }
  // A member initialiser, so each test gets its own directory.
  std::filesystem::path dir = zt::makeTempDir();
};

TEST(Record, ANewRecordHasTheDefaultsInKeyOrder) {
  auto record = shell::MainTimeline::newRecord();
  // Seven named defaults come first, then dif_ and social_ 1..3, then wp_, costume_, ac_ and tuto_
  // 1..10: 53 keys in all.
  std::vector<std::string> expected = {"coins",         "lvl",           "lives", "costume",
                                       "objectsBroken", "dailyGiftDate", "dif"};
  for (const char* family : {"dif_", "social_"})
    for (int n = 1; n <= 3; ++n) expected.push_back(family + std::to_string(n));
  for (const char* family : {"wp_", "costume_", "ac_", "tuto_"})
    for (int n = 1; n <= 10; ++n) expected.push_back(family + std::to_string(n));
  EXPECT_EQ(keysOf(*record), expected);
  EXPECT_EQ(record->get("coins").asNumber(), 0);
  EXPECT_EQ(record->get("lvl").asNumber(), 1);
  EXPECT_EQ(record->get("lives").asNumber(), 5);
  EXPECT_EQ(record->get("dailyGiftDate").asString(), "");
  EXPECT_EQ(record->get("costume_1").asNumber(), 2);
  EXPECT_EQ(record->get("costume_2").asNumber(), 1);
  EXPECT_EQ(record->get("wp_10").asNumber(), 0);
  EXPECT_EQ(record->get("tuto_10").asNumber(), 1);
}

// The main menu writes a fresh record and does not read the stored one.
TEST(Record, TheMainMenuStartsWithDefaultsAndTheDateLine) {
  zt::GameHarness game;
  auto& clock = game.runtime().clock();
  // Month index 2 gives March, so the hub's month text is "3" and the traced line reads 2015/3/7.
  clock.setVirtualWallClock(clock.wallMsOfLocal(2015, 2, 7, 9));
  // An empty stored record is placed first; lives still reads 5 because the main menu does not
  // read it.
  rt::SharedObject::getLocal("Zindrel_001")->data()->set("userVars", rt::Object::make());
  auto& hub = game.startAtMainMenu();
  ASSERT_TRUE(hub.userVars);
  EXPECT_EQ(hub.userVars->get("lives").asNumber(), 5);
  EXPECT_EQ(hub.year, "2015");
  EXPECT_EQ(hub.month, "3");
  EXPECT_EQ(hub.date, "7");
  auto lines = game.traceLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2015/3/7"), lines.end());
}

TEST_F(KeptData, TheRecordRoundTripsThroughItsFile) {
  {
    zt::GameHarness game(options());
    auto& hub = game.startAtMainMenu();
    // The edits cover a number, a text date, a removed default key and an extra key, and each must
    // survive the reload.
    hub.userVars->set("coins", 1234);
    hub.userVars->set("costume", 3);
    hub.userVars->set("costume_3", 2);
    hub.userVars->set("dailyGiftDate", "23");
    hub.userVars->remove("tuto_3");
    hub.userVars->set("extra", "kept");
    game.script([&] { hub.saveGo(); });
    ASSERT_TRUE(rt::settleSaves(std::chrono::seconds(20)));
    ASSERT_TRUE(std::filesystem::exists(hub.user->file()));
  }
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  // startAtMainMenu alone keeps the defaults, costume 1 included; only loadGo replaces the record.
  auto defaults = hub.userVars;
  EXPECT_EQ(hub.costume, 1);
  game.script([&] { hub.loadGo(); });
  ASSERT_NE(hub.userVars, defaults);
  EXPECT_EQ(hub.userVars->get("coins").asNumber(), 1234);
  EXPECT_EQ(hub.userVars->get("dailyGiftDate").asString(), "23");
  EXPECT_FALSE(hub.userVars->has("tuto_3"));
  EXPECT_EQ(hub.userVars->get("extra").asString(), "kept");
  EXPECT_EQ(hub.costume, 3);
  // The reloaded order is the default order without tuto_3, with the extra key last.
  auto expectedKeys = keysOf(*shell::MainTimeline::newRecord());
  expectedKeys.erase(std::find(expectedKeys.begin(), expectedKeys.end(), "tuto_3"));
  expectedKeys.push_back("extra");
  EXPECT_EQ(keysOf(*hub.userVars), expectedKeys);
}

// After saveGo or loadGo the hub's record and the stored key are one object.
TEST(Record, SaveAndLoadShareTheRecordWithTheStore) {
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  game.script([&] { hub.saveGo(); });
  // Reads the store afresh on each call, so the checks see the current entry.
  auto stored = [&] { return hub.user->data()->get("userVars"); };
  ASSERT_TRUE(stored().isObject());
  EXPECT_EQ(stored().asObject(), hub.userVars);
  hub.userVars->set("coins", 50);
  EXPECT_EQ(stored().asObject()->get("coins").asNumber(), 50);

  // The hub gets a new record, and loadGo must take the stored object back, 50 coins included.
  hub.userVars = shell::MainTimeline::newRecord();
  game.script([&] { hub.loadGo(); });
  EXPECT_EQ(stored().asObject(), hub.userVars);
  EXPECT_EQ(hub.userVars->get("coins").asNumber(), 50);
}

// Stored values are taken with the original's conversions (a number written as text stays
// text); what the game cannot use reads as the default (the record's keys: SpoiledRecordTest).
// A stored record that is no record at all leaves the new one in place.
TEST(Record, StoredValuesLoadAsTheyAreOrAsTheDefault) {
  struct Case {
    const char* name;
    rt::Value userVars, langue, vibrationOn;
    double expectLangue, expectVibrationOn, expectCostume;
    bool recordTaken;
  };
  // Builds a stored record with the given costume and with coins as the text "1234", which must
  // still be text after loading.
  auto record = [](rt::Value costume) {
    auto r = shell::MainTimeline::newRecord();
    r->set("costume", costume);
    r->set("costume_3", 2);
    r->set("costume_4", "2");
    r->set("coins", "1234");
    return rt::Value(r);
  };
  // Numeric texts convert for langue, vibration and costume; bad texts, out of range values, null
  // and NaN fall back to 1; a record stored as text or null is not taken.
  std::vector<Case> cases = {
      {"nothing stored", rt::Value(), rt::Value(), rt::Value(), 1, 1, 1, false},
      {"good values", record(4), 6, 2, 6, 2, 4, true},
      {"zeros", record(rt::Value(rt::Null{})), 0, 0, 1, 1, 1, true},
      {"texts", record("3"), "4", "2", 4, 2, 3, true},
      {"bad texts", record("tall"), "abc", "yes", 1, 1, 1, true},
      {"out of range", record(99), 12, 7, 1, 1, 1, true},
      {"NaN", record(rt::NaN), rt::NaN, rt::NaN, 1, 1, 1, true},
      {"record is text", "oops", rt::Value(), rt::Value(), 1, 1, 1, false},
      {"record is null", rt::Value(rt::Null{}), rt::Value(), rt::Value(), 1, 1, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zt::GameHarness game;
    auto data = rt::SharedObject::getLocal("Zindrel_001")->data();
    // Undefined fields are not written, so the store lacks those keys.
    if (!c.userVars.isUndefined()) data->set("userVars", c.userVars);
    if (!c.langue.isUndefined()) data->set("langue", c.langue);
    if (!c.vibrationOn.isUndefined()) data->set("vibrationOn", c.vibrationOn);
    auto& hub = game.startAtMainMenu();
    auto defaults = hub.userVars;
    game.script([&] { hub.loadGo(); });
    EXPECT_EQ(hub.langue, c.expectLangue);
    EXPECT_EQ(hub.vibrationOn, c.expectVibrationOn);
    EXPECT_EQ(hub.costume, c.expectCostume);
    EXPECT_EQ(hub.userVars != defaults, c.recordTaken);
    if (c.recordTaken) {
      EXPECT_EQ(hub.userVars->get("coins").asString(), "1234");
      if (c.name == std::string("texts")) {
        EXPECT_EQ(hub.userVars->get("costume").asString(), "3");
      }
    }
    // In every case, reading text 4 and running five frames must still leave the hub at the main
    // menu.
    game.script([&] { hub.text(4); });
    game.step(5);
    EXPECT_EQ(hub.gotoPlace, 1);
  }
}

// A stored language that is not one of the table's 1..11 would leave every text box blank (and
// the options page without its way back): it is read as language 1, with a warning.
TEST(Record, AStoredLanguageOutsideTheTableIsReadAsLanguageOne) {
  // Above 11, negative, fractional, non-numeric text and a huge number each fall back to language
  // 1; the warning prints the stored value through toString.
  for (rt::Value stored :
       {rt::Value(12), rt::Value(-3), rt::Value(2.5), rt::Value("abc"), rt::Value(1e300)}) {
    SCOPED_TRACE(stored.toString());
    zt::GameHarness game;
    rt::SharedObject::getLocal("Zindrel_001")->data()->set("langue", stored);
    auto& hub = game.startAtMainMenu();
    EXPECT_EQ(hub.langue, 1);
    EXPECT_TRUE(game.log().contains("the stored language " + stored.toString() +
                                    " is not one of 1..11: language 1 is used"));
    // Text 4 must match language 1's entry in the table.
    EXPECT_EQ(hub.text(4), hub.txx(1, 4));
  }
}

TEST_F(KeptData, ASaveFileThatDoesNotParseIsMovedAsideAndTheGameStartsAfresh) {
  std::filesystem::path file;
  {
    zt::GameHarness game(options());
    auto& hub = game.startAtMainMenu();
    game.script([&] { hub.saveGo(); });
    file = hub.user->file();
  }
  // The save is cut off mid-object, so it no longer parses as JSON.
  std::ofstream(file, std::ios::trunc) << "{\"format\": \"zindrel-shared-object\", \"data\": {";
  zt::GameHarness game(options());
  auto& hub = game.startAtMainMenu();
  // The store starts without userVars and the hub keeps the defaults, lvl 1.
  EXPECT_FALSE(hub.user->data()->has("userVars"));
  EXPECT_EQ(hub.userVars->get("lvl").asNumber(), 1);
  bool movedAside = false;
  // A file whose name contains ".corrupt-" in the save's directory shows that the bad file was
  // moved aside.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    movedAside |= entry.path().filename().string().find(".corrupt-") != std::string::npos;
  EXPECT_TRUE(movedAside);
}

TEST(Prices, FromTheDiscount) {
  struct Case {
    double rabate;
    std::array<double, 6> items;
    std::array<double, 10> costumes;
  };
  // Each price is the base times 1 - rabate/100, with items rounded to whole coins: at 25, the
  // 1250 item becomes 937.5 and is expected as 938.
  const std::vector<Case> cases = {
      {0,
       {1500, 800, 1500, 2000, 1500, 1250},
       {0, 4000, 10000, 25000, 100000, 100000, 100000, 100000, 100000, 100000}},
      {25,
       {1125, 600, 1125, 1500, 1125, 938},
       {0, 3000, 7500, 18750, 75000, 75000, 75000, 75000, 75000, 75000}},
      {50,
       {750, 400, 750, 1000, 750, 625},
       {0, 2000, 5000, 12500, 50000, 50000, 50000, 50000, 50000, 50000}},
      {100, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  zt::GameHarness game;
  auto& hub = game.startAtMainMenu();
  // Before any discount, rabate is 0 and costMulti is 1.
  EXPECT_EQ(hub.rabate, 0);
  EXPECT_EQ(hub.costMulti, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rabate);
    hub.rabate = c.rabate;
    hub.rabateGo();
    EXPECT_EQ(hub.costMulti, 1 - c.rabate / 100);
    EXPECT_EQ(hub.cost_wp, c.items);
    EXPECT_EQ(hub.cost_costume, c.costumes);
    // Indices are 1-based: costWp(6) is the sixth item, costume 1 stays free, and costWp(7) and
    // costCostume(0), just outside the ranges, give NaN.
    EXPECT_EQ(hub.costWp(6), c.items[5]);
    EXPECT_EQ(hub.costCostume(1), 0);
  }
  EXPECT_TRUE(rt::isNaN(hub.costWp(7)));
  EXPECT_TRUE(rt::isNaN(hub.costCostume(0)));
}

}  // namespace
