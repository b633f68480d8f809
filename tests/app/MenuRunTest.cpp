#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/support/TestRuntime.h"

namespace {

// The menus played through the program itself: a headless run with scripted touches on the
// real movie, saving into a data directory that outlives the run.
class MenuRuns : public ::testing::Test {
 protected:
  ~MenuRuns() override { std::filesystem::remove_all(dir); }

  // The command that runs zindrel with touches at frames (a tap is down and up on consecutive
  // frames).
  std::string command(const std::string& taps, long frames, const std::string& args = "") {
    std::filesystem::path input = dir / "input.txt";
    std::ofstream(input) << taps;
    return zt::zindrelCommand("--headless --verbose --frames " + std::to_string(frames) +
                              " --data-dir " + dir.string() + " --input " + input.string() + " " +
                              args);
  }
  // Runs that command; answers its output.
  std::string run(const std::string& taps, long frames, const std::string& args = "") {
    return zt::runCommand(command(taps, frames, args)).output;
  }
  std::filesystem::path recordFile() const { return dir / "sharedobjects" / "Zindrel_001.json"; }
  std::filesystem::path visitorFile() const { return dir / "sharedobjects" / "analytics.json"; }
  nlohmann::json stored() const {
    std::ifstream in(recordFile());
    return nlohmann::json::parse(in);
  }

  void expectSavesFailWithOneLineEach(const std::function<std::string()>& prepare,
                                      const std::string& reason);

  std::filesystem::path dir = zt::makeTempDir();
};

// The main box rests at the centre: play at (400, 240), the studio's games at (270, 360); the
// existing-game box's "Continue" at (400, 290). The main menu opens at frame 259.
TEST_F(MenuRuns, FirstRunSavesANewRecordAndASecondRunContinuesIt) {
  std::string first = run("300 down 270 360\n301 up 270 360\n310 down 400 240\n311 up 400 240\n",
                          330, "--store-url https://store.example.invalid/vornak");
  EXPECT_NE(first.find("navigateToURL https://store.example.invalid/vornak (_blank)"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("main timeline at frame 40 of Scene 1"), std::string::npos) << first;
  ASSERT_TRUE(std::filesystem::exists(recordFile()));
  nlohmann::json saved = stored();
  EXPECT_EQ(saved["data"]["userVars"]["coins"], 0);
  EXPECT_EQ(saved["data"]["userVars"]["lives"], 5);

  // A record of a player further on, with a key only this record has.
  saved["data"]["userVars"]["coins"] = 777;
  saved["data"]["userVars"]["lvl"] = 4;
  saved["data"]["userVars"]["marker"] = "kept";
  std::ofstream(recordFile()) << saved.dump();

  std::string second =
      run("300 down 400 240\n301 up 400 240\n310 down 400 290\n311 up 400 290\n", 330);
  EXPECT_NE(second.find("main timeline at frame 40 of Scene 1"), std::string::npos) << second;
  nlohmann::json continued = stored()["data"]["userVars"];
  EXPECT_EQ(continued["coins"], 777);
  EXPECT_EQ(continued["lvl"], 4);
  EXPECT_EQ(continued["marker"], "kept");
}

// An address is taken as given, "=" at its end too: the studio's games button opens it.
TEST_F(MenuRuns, AnAddressEndingInAnEqualsSignIsOpenedAsGiven) {
  std::string out =
      run("300 down 270 360\n301 up 270 360\n", 305, "--store-url='https://example.com/?id='");
  EXPECT_NE(out.find("navigateToURL https://example.com/?id= (_blank)"), std::string::npos) << out;
}

// How many times `text` stands in `output`.
int countOf(const std::string& output, const std::string& text) {
  int count = 0;
  for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1))
    ++count;
  return count;
}

// Saves that cannot be written: a new game's record and visitor are saved, then a continued run
// (the sub menu's home page saves the record, the exit the visitor) is run after `prepare`, which
// answers what goes before its command, and fails to save them for `reason`. Each file's failure
// is one line, play goes on to its end (status 0), and the files keep their last complete saves.
void MenuRuns::expectSavesFailWithOneLineEach(const std::function<std::string()>& prepare,
                                              const std::string& reason) {
  run("300 down 400 240\n301 up 400 240\n310 down 215 295\n311 up 215 295\n", 480);
  const std::string record = zt::readFile(recordFile()), visitor = zt::readFile(visitorFile());
  ASSERT_FALSE(record.empty());
  ASSERT_FALSE(visitor.empty());

  const std::string continued =
      "300 down 400 240\n301 up 400 240\n310 down 400 290\n311 up 400 290\n";
  zt::ZindrelRun failing = zt::runCommand(prepare() + command(continued, 330));
  const std::string& out = failing.output;
  EXPECT_EQ(failing.status, 0) << out;
  EXPECT_NE(out.find("ran 330 frames; main timeline at frame 40 of Scene 1"), std::string::npos)
      << out;
  EXPECT_EQ(countOf(out, "shared object \"Zindrel_001\" not saved: "), 1) << out;
  EXPECT_EQ(countOf(out, "shared object \"analytics\" not saved: "), 1) << out;
  EXPECT_EQ(countOf(out, reason), 2) << out;
  EXPECT_EQ(countOf(out, "[warning]"), 2) << out;
  EXPECT_EQ(zt::readFile(recordFile()), record);
  EXPECT_EQ(zt::readFile(visitorFile()), visitor);
  for (const auto& entry : std::filesystem::directory_iterator(dir / "sharedobjects"))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(MenuRuns, SavesPastAFileSizeLimitCostOneLineEachAndPlayGoesOn) {
  if (zt::kFileSizeLimitsKillTheProgram) GTEST_SKIP() << "no file-size limit under ThreadSanitizer";
  expectSavesFailWithOneLineEach([] { return std::string("ulimit -f 0 && "); }, "File too large");
}

// Files the user running the game may not write (made read-only with chmod 400): the write,
// which renames a file of its own over them, still asks their permission.
TEST_F(MenuRuns, SavesToFilesTheUserMayNotWriteCostOneLineEachAndPlayGoesOn) {
  const std::optional<zt::OrdinaryUser> user = zt::ordinaryUser();
  if (!user) GTEST_SKIP() << "no ordinary user can run zindrel here";
  expectSavesFailWithOneLineEach(
      [&] {
        user->takeOver(dir);
        for (const auto& file : {recordFile(), visitorFile()})
          std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        return user->prefix;
      },
      "Permission denied");
}

// A new game by touches only: play on the main box, Normal on the difficulty box (at
// (215, 295)), then the loading place and, 151 frames later, the fight's scene.
TEST_F(MenuRuns, ANewGameGoesThroughTheDifficultyChoiceToTheFight) {
  std::string out =
      run("300 down 400 240\n301 up 400 240\n310 down 215 295\n311 up 215 295\n", 480);
  EXPECT_NE(out.find("main timeline at frame 1 of Scene 2"), std::string::npos) << out;
}

}  // namespace
