// The start-up page view through the real tracker, received by a loopback collector.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "analytics/WATracker.h"
#include "analytics/debug/Debug.h"
#include "analytics/debug/Layout.h"
#include "runtime/es/Text.h"
#include "runtime/storage/StorageSettings.h"
#include "tests/analytics/Collector.h"
#include "tests/support/game/GameHarness.h"

namespace {

// Draws: visitor identifier, the hit identifier of the debug text, the hit identifier, the
// request number.
const std::vector<double> kDraws = {0.25, 0.5, 0.5, 0.75};
constexpr const char* kVisitor = "1.1373923993985068800";

struct GameRun {
  GameRun(const wat::Collector& collector, const std::filesystem::path& dir)
      : game(gameOptions(collector, dir)) {}
  static zt::GameOptions gameOptions(const wat::Collector& collector,
                                     const std::filesystem::path& dir) {
    zt::GameOptions options;
    options.dataDir = dir;
    options.random = kDraws;
    options.analyticsUrl = collector.url();
    return options;
  }
  // Steps the game until the collector holds `hits` requests (the network answers in real time).
  void stepUntilReceived(const wat::Collector& collector, std::size_t hits) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (collector.server.requests().size() < hits &&
           std::chrono::steady_clock::now() < deadline) {
      game.step();
      usleep(500);
    }
    ASSERT_EQ(collector.server.requests().size(), hits);
  }
  wa::WATracker& tracker() { return dynamic_cast<wa::WATracker&>(*game.hub().tracker); }

  zt::GameHarness game;
};

struct AnalyticsStartUp : ::testing::Test {
  std::filesystem::path dir = zt::makeTempDir();
  wat::Collector collector;
  ~AnalyticsStartUp() override { std::filesystem::remove_all(dir); }
};

TEST_F(AnalyticsStartUp, AFirstStartSendsExactlyThisPageView) {
  GameRun run(collector, dir);
  run.game.start();
  ASSERT_TRUE(run.game.hub().tracker);
  EXPECT_TRUE(run.tracker().isReady());
  run.stepUntilReceived(collector, 1);
  run.game.step(30);
  ASSERT_EQ(collector.queries().size(), 1u);
  EXPECT_EQ(collector.queries()[0],
            std::string("utmwv=4.3as&utmn=1610612735&utmcs=UTF-8&utmsr=800x480&utmsc=24-bit"
                        "&utmul=en&utmje=0&utmfl=15.0%20r0&utmhid=1073741824&utmr=-"
                        "&utmp=/GameLoaded&utmac=UA-00000000-1&utmcn=1&utmcc=__utma%3D") +
                kVisitor +
                ".1577880000.1577880000.1577880000.1%3B%2B__utmz%3D1.1577880000.1.1.utmcsr%3D("
                "direct)%7Cutmccn%3D(direct)%7Cutmcmd%3D(none)%3B");
  EXPECT_EQ(collector.server.requests()[0].path, "/__utm.gif");

  // A second page view in the same run: same visit, counted on.
  run.tracker().trackPageview("/Again");
  run.stepUntilReceived(collector, 2);
  EXPECT_NE(collector.queries()[1].find(std::string("utmcc=__utma%3D") + kVisitor +
                                        ".1577880000.1577880000.1577880000.1%3B"),
            std::string::npos)
      << collector.queries()[1];
  EXPECT_EQ(run.tracker().buffer()->utmb()->trackCount(), 2);
}

TEST_F(AnalyticsStartUp, ASecondStartIsTheSameVisitorsSecondVisit) {
  {
    GameRun first(collector, dir);
    first.game.start();
    first.stepUntilReceived(collector, 1);
    first.game.runtime().runExitHooks();
  }
  GameRun second(collector, dir);
  second.game.start();
  second.stepUntilReceived(collector, 2);
  const std::string query = collector.queries()[1];
  EXPECT_NE(query.find(std::string("utmcc=__utma%3D") + kVisitor +
                       ".1577880000.1577880000.1577880000.2%3B"),
            std::string::npos)
      << query;
  EXPECT_EQ(query.find("&utmcn=1"), std::string::npos) << query;
}

// A data folder that cannot be written (a file stands in its place, so no folder can be made
// there, root included): the store's first save of the run, when the idle timer ends the session,
// shows its warning in the debug panel, and the log tells the failure once.
TEST_F(AnalyticsStartUp, AnUnwritableDataFolderShowsTheStoresWarningInTheFirstRun) {
  std::ofstream(dir / "blocker") << "a file where the data folder should be";
  zt::GameOptions options;
  options.analyticsUrl = collector.url();
  zt::GameHarness game(options);
  rt::storageSettings().dataDirectory = dir / "blocker" / "data";
  shell::gameSettings().analyticsVisualDebug = true;
  game.start();
  auto& tracker = dynamic_cast<wa::WATracker&>(*game.hub().tracker);
  auto layout = std::dynamic_pointer_cast<wa::debug::Layout>(tracker.debug()->layout);
  ASSERT_TRUE(layout);
  game.step(30);
  // No touch: idle past the inactivity limit (checked every 30 s), then a whole session timeout.
  for (int check = 0; check < 3; ++check) {
    game.advanceTime(30'000);
    game.step();
  }
  game.advanceTime(tracker.config()->sessionTimeout * 1000);
  game.step(2);
  const std::vector<std::string>& lines = layout->visualDebug->lines();
  EXPECT_EQ(
      std::count(lines.begin(), lines.end(), "<b>Error...Could not write SharedObject to disk</b>"),
      1)
      << ::testing::PrintToString(lines);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Value flushed to disk."), 0);
  std::vector<std::string> failures;
  for (const std::string& line : game.warningLines())
    if (line.find("\"analytics\" not saved") != std::string::npos) failures.push_back(line);
  EXPECT_EQ(failures.size(), 1u) << ::testing::PrintToString(game.warningLines());
}

TEST_F(AnalyticsStartUp, AnUnreachableCollectorCostsOneLogLineAndTheGameGoesOn) {
  zt::GameOptions options;
  options.analyticsUrl = "http://127.0.0.1:" + std::to_string(zt::unusedPort()) + "/__utm.gif";
  zt::GameHarness game(options);
  game.start();
  auto failed = [&] {
    int n = 0;
    for (const auto& line : game.log().captured()) n += line.text.find("Loader: ") == 0;
    return n;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (failed() == 0 && std::chrono::steady_clock::now() < deadline) {
    game.step();
    usleep(500);
  }
  game.step(120);
  EXPECT_EQ(failed(), 1);
  EXPECT_GE(game.player().tickCount(), 121);
}

TEST_F(AnalyticsStartUp, AnInvalidAccountIsLoggedAndTheStartUpGoesOn) {
  zt::GameOptions options;
  options.analyticsUrl = collector.url();
  zt::GameHarness game(options);
  shell::gameSettings().analyticsAccount = "UA-12-x";
  shell::MainTimeline& hub = game.start();
  EXPECT_EQ(hub.tracker, nullptr);
  EXPECT_TRUE(game.log().contains(
      "analytics tracker could not be built: Account \"UA-12-x\" is not valid."));
  EXPECT_EQ(hub.version, "v 1.0.2");  // the rest of the start-up ran
  game.step(30);
  EXPECT_TRUE(collector.queries().empty());
}

}  // namespace
