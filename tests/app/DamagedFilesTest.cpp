// Damaged and hostile files met by the program itself: none stops a start, each costs one line
// in a plain run (no --verbose), and what can be kept is kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

class DamagedFiles : public ::testing::Test {
 protected:
  ~DamagedFiles() override { fs::remove_all(dir); }

  fs::path store(const std::string& name) const { return dir / "sharedobjects" / (name + ".json"); }
  // A plain headless run on the data directory, with the real analytics client (its cookie
  // store is "analytics") sending to a port nobody listens on.
  zt::ZindrelRun run(long frames, const std::string& args = "") const {
    return zt::runZindrel("--headless --frames " + std::to_string(frames) + " --data-dir " +
                              dir.string() + " --analytics-url http://127.0.0.1:" +
                              std::to_string(zt::unusedPort()) + "/__utm.gif " + args,
                          "", 60);
  }
  // Whether the output holds the line about a shared object's file moved aside.
  static bool movedAside(const zt::ZindrelRun& r, const std::string& name, const std::string& why) {
    return r.output.find("shared object \"" + name + "\": file ") != std::string::npos &&
           r.output.find(".json is unreadable (" + why) != std::string::npos;
  }

  fs::path dir = zt::makeTempDir();
};

// Under the 1 MB limit, hundreds of thousands of levels deep, with more keys after: a parser
// that recursed would overflow the stack at every start.
TEST_F(DamagedFiles, DeeplyNestedStoresAreMovedAsideAtStart) {
  fs::create_directories(dir / "sharedobjects");
  const std::string head = R"({"format": "zindrel-shared-object", "version": 1, "data": {"a": )";
  std::ofstream(store("Zindrel_001"))
      << head << std::string(400000, '[') << std::string(400000, ']') << R"(, "b": 1}})";
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += R"({"k":)";
  std::ofstream(store("analytics"))
      << head << deep << "1" << std::string(100000, '}') << R"(, "b": 1}})";

  zt::ZindrelRun r = run(60);
  EXPECT_EQ(r.status, 0) << r.output.substr(0, 2000);
  EXPECT_TRUE(movedAside(r, "Zindrel_001", "nested too deeply")) << r.output.substr(0, 2000);
  EXPECT_TRUE(movedAside(r, "analytics", "nested too deeply")) << r.output.substr(0, 2000);
  // The next start finds nothing wrong.
  zt::ZindrelRun again = run(60);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.output.find("unreadable"), std::string::npos) << again.output;
}

// A record that is a link to a device that never ends, a cookie store that is a FIFO nobody
// writes: both refused unread, the start neither blocks nor grows.
TEST_F(DamagedFiles, DevicesAndFIFOsAreRefusedUnread) {
  fs::create_directories(dir / "sharedobjects");
  fs::create_symlink("/dev/zero", store("Zindrel_001"));
  ASSERT_EQ(0, ::mkfifo(store("analytics").c_str(), 0600));
  zt::ZindrelRun r = run(60);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_LT(r.seconds, 30);
  EXPECT_TRUE(movedAside(r, "Zindrel_001", "a device, not a regular file")) << r.output;
  EXPECT_TRUE(movedAside(r, "analytics", "a FIFO, not a regular file")) << r.output;
}

// A record with values the game cannot use, continued from the main menu (play at (400, 240),
// then "Continue" at (400, 290)): one line a key, and the home page saves the repaired record.
TEST_F(DamagedFiles, ASpoiledRecordIsRepairedWithOneLineAKey) {
  fs::create_directories(dir / "sharedobjects");
  std::ofstream(store("Zindrel_001")) << R"({"format": "zindrel-shared-object", "version": 1,
      "data": {"userVars": {"coins": {"$number": "NaN"}, "lvl": "abc", "lives": 3,
      "costume": 9, "dif": 1, "objectsBroken": 4, "dailyGiftDate": "", "ac_2": "yes"}}})";
  fs::path input = dir / "input.txt";
  std::ofstream(input) << "300 down 400 240\n301 up 400 240\n310 down 400 290\n311 up 400 290\n";
  zt::ZindrelRun r = run(330, "--input " + input.string());
  EXPECT_EQ(r.status, 0) << r.output;
  for (const char* line :
       {"the player record's coins is NaN, not a count: 0 is used",
        "the player record's lvl is \"abc\", not a whole number from 1 to 8: 1 is used",
        "the player record's costume is 9, not a whole number from 1 to 7: 1 is used",
        "the player record's ac_2 is \"yes\", not a flag (1 or 2): 1 is used"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
  std::ifstream in(store("Zindrel_001"));
  nlohmann::json saved = nlohmann::json::parse(in)["data"]["userVars"];
  EXPECT_EQ(saved["coins"], 0);
  EXPECT_EQ(saved["lvl"], 1);
  EXPECT_EQ(saved["lives"], 3);
  EXPECT_EQ(saved["costume"], 1);
  EXPECT_EQ(saved["ac_2"], 1);
  EXPECT_FALSE(saved.contains("tuto_1"));  // keys the record lacks stay missing
}

// A library sound whose synth nests 100 000 deep: refused while the movie loads, by name.
TEST_F(DamagedFiles, AMovieDescriptionNestedTooDeeplyIsRefused) {
  fs::path movie = dir / "movie";
  fs::create_directories(movie);
  std::ofstream(movie / "sound.json")
      << R"({"main": "M", "symbols": [{"name": "M"}], "sounds":
      [{"id": "s", "synth": {"kind": "click", "x": )"
      << std::string(100000, '[') << std::string(100000, ']') << "}}]}";
  zt::ZindrelRun r = zt::runZindrel("--headless --frames 5 --movie " + movie.string());
  EXPECT_EQ(r.status, 2) << r.output.substr(0, 500);
  EXPECT_NE(r.output.find("broken movie description: " + (movie / "sound.json").string() +
                          ": nested too deeply"),
            std::string::npos)
      << r.output.substr(0, 500);
}

// Hostile movie folders end the start with one line naming what is wrong and status 2, before
// anything is built: a symbol that holds copies of itself from frame 2 on (it grew without end),
// a loop of 150 symbols (named as a loop, not as nesting too deep), six levels of ten children (a
// million clips from a 1 KB file), a .json link that loops (it aborted) or leads nowhere.
TEST_F(DamagedFiles, HostileMovieFoldersAreRefusedWithOneLine) {
  std::string sixLevels = R"({"main": "L0", "symbols": [)";
  for (int level = 0; level <= 6; ++level) {
    sixLevels += std::string(level ? "," : "") + R"({"name": "L)" + std::to_string(level) +
                 R"(", "children": [)";
    for (int c = 0; level < 6 && c < 10; ++c)
      sixLevels +=
          std::string(c ? "," : "") + R"({"symbol": "L)" + std::to_string(level + 1) + R"("})";
    sixLevels += "]}";
  }
  sixLevels += "]}";
  std::string longLoop = R"({"main": "S0", "symbols": [)";  // S0 > S1 > ... > S149 > S0
  for (int i = 0; i < 150; ++i)
    longLoop += std::string(i ? "," : "") + R"({"name": "S)" + std::to_string(i) +
                R"(", "children": [{"symbol": "S)" + std::to_string((i + 1) % 150) + R"("}]})";
  longLoop += "]}";
  const std::string main = R"({"main": "M", "symbols": [{"name": "M"}]})";
  struct Case {
    const char* name;
    std::function<void(const fs::path& movie)> make;
    std::string says;  // after the folder
  };
  const Case cases[] = {
      {"self-reference from frame 2",
       [](const fs::path& movie) {
         std::ofstream(movie / "a.json") << R"({"main": "M", "symbols": [
             {"name": "M", "children": [{"symbol": "Symbol7_14"}]},
             {"name": "Symbol7_14", "frames": 2, "children": [
             {"name": "a", "symbol": "Symbol7_14", "first": 2},
             {"name": "b", "symbol": "Symbol7_14", "first": 2}]}]})";
       },
       "/a.json: symbol Symbol7_14: holds itself (Symbol7_14 > Symbol7_14)"},
      {"a loop longer than the nesting limit",
       [&](const fs::path& movie) { std::ofstream(movie / "a.json") << longLoop; },
       "/a.json: symbol S0: holds itself (S0 > S1 > S2 > S3 > ... > S147 > S148 > S149 > S0)\n"},
      {"a million clips",
       [&](const fs::path& movie) { std::ofstream(movie / "a.json") << sixLevels; },
       "/a.json: symbol L0: one instance would make more than 200000 display objects"},
      {"a link that loops",
       [&](const fs::path& movie) {
         std::ofstream(movie / "a.json") << main;
         fs::create_symlink(movie / "b.json", movie / "b.json");
       },
       "/b.json: cannot be read (a link that loops)\n"},
      {"a link to nothing",
       [&](const fs::path& movie) {
         std::ofstream(movie / "a.json") << main;
         fs::create_symlink(movie / "gone", movie / "b.json");
       },
       "/b.json: cannot be read (a link to nothing)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path movie = dir / "movie";
    fs::remove_all(movie);
    fs::create_directories(movie);
    c.make(movie);
    zt::ZindrelRun r = zt::runZindrel("--headless --frames 5 --movie " + movie.string(), "", 30);
    EXPECT_EQ(r.status, 2) << r.output.substr(0, 500);
    EXPECT_EQ(r.output.rfind("zindrel: broken movie description: " + movie.string() + c.says, 0),
              0u)
        << r.output.substr(0, 500);
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output.substr(0, 500);
  }
}

// An address setting that curl's URL parser refuses, or that is no http or https address with a
// host, is refused at start in one line naming the option and showing the value.
TEST(AddressSettings, AnAddressCurlRefusesOrWithoutAHostIsRefusedAtStart) {
  const struct {
    std::string args, shown;
  } cases[] = {
      {"--studio-url 'http://a b/'",
       "\"http://a b/\" is not an http:// or https:// address with a host (bad hostname)"},
      {"--promo-url 'http://[::1'",
       "\"http://[::1\" is not an http:// or https:// address with a host (bad IPv6 address)"},
      {"--analytics-url http://127.0.0.1:99999/x", "(port number was not a decimal number"},
      {"--store-url \"$(printf 'http://host.example/a\\nb')\"",
       "\"http://host.example/a\\nb\" is not an http:// or https:// address with a host "
       "(bad path)"},
      {"--studio-url http://", "(no host part in the URL)"},
      {"--studio-url https://:8080/x", "(no host part in the URL)"},
      {"--promo-url http://user@", "(no host part in the URL)"},
      {"--analytics-url not-an-address", "(bad scheme)"},
      {"--store-url ftp://host/x", "(the scheme ftp is not http or https)"},
      {"--share-host 'host.example/path?x'", "\"host.example/path?x\" is not a host name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    zt::ZindrelRun r = zt::runZindrel("--headless --frames 1 " + c.args, "", 20);
    EXPECT_EQ(r.status, 2) << r.output;  // the status of every refused setting
    std::string option = c.args.substr(0, c.args.find(' '));
    EXPECT_EQ(r.output.rfind("zindrel: " + option + ": \"", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(c.shown), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }
  zt::ZindrelRun fine = zt::runZindrel(
      "--headless --frames 1 --studio-url http://studio.example:8080 --promo-url HTTPS://x.example "
      "--share-host social.example:8443");
  EXPECT_EQ(fine.status, 0) << fine.output;
}

}  // namespace
