#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/support/TestRuntime.h"

namespace {

// The menus played through the program itself: a headless run with scripted touches on the
// real movie, saving into a data directory that outlives the run.
class MenuRuns : public ::testing::Test {
 protected:
  ~MenuRuns() override { std::filesystem::remove_all(dir); }

  // Runs zindrel with touches at frames (a tap is down and up on consecutive frames); answers
  // its output.
  std::string run(const std::string& taps, long frames, const std::string& args = "") {
    std::filesystem::path input = dir / "input.txt";
    std::ofstream(input) << taps;
    return zt::runZindrel("--headless --verbose --frames " + std::to_string(frames) +
                          " --data-dir " + dir.string() + " --input " + input.string() + " " + args)
        .output;
  }
  std::filesystem::path recordFile() const { return dir / "sharedobjects" / "Zindrel_001.json"; }
  nlohmann::json stored() const {
    std::ifstream in(recordFile());
    return nlohmann::json::parse(in);
  }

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

// A new game by touches only: play on the main box, Normal on the difficulty box (at
// (215, 295)), then the loading place and, 151 frames later, the fight's scene.
TEST_F(MenuRuns, ANewGameGoesThroughTheDifficultyChoiceToTheFight) {
  std::string out =
      run("300 down 400 240\n301 up 400 240\n310 down 215 295\n311 up 215 295\n", 480);
  EXPECT_NE(out.find("main timeline at frame 1 of Scene 2"), std::string::npos) << out;
}

}  // namespace
