// A headless run stopped by a signal, from its start on, or whose reader of standard output goes
// away, ends in order: the exit's saves and the screenshot are written. A second stop, later than
// the signals of one act, ends the program at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tests/app/RunZindrel.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// The visits the analytics store in the data folder `data` has counted (0 without one).
double visitsCounted(const fs::path& data) {
  std::ifstream in(data / "sharedobjects" / "analytics.json");
  const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
  if (!saved.is_object()) return 0;
  return saved.value("/data/utma/sessionCount"_json_pointer, 0.0);
}

// SIGINT, SIGTERM or SIGHUP ends a run of a hundred million frames at the next frame, as closing
// the window does: status 0, the screenshot written, the visit counted in the analytics store.
TEST(HeadlessStop, SIGINTSIGTERMOrSIGHUPEndsTheRunInOrder) {
  const fs::path dir = zt::makeTempDir();
  const fs::path data = dir / "data";
  double visits = 0;
  const std::pair<int, std::string> stops[] = {
      {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
  for (const auto& [signal, name] : stops) {
    SCOPED_TRACE(name);
    const fs::path shot = dir / (name + ".png");
    zt::Child game = zt::spawn({ZINDREL_BINARY, "--headless", "--verbose", "--frames", "100000000",
                                "--data-dir", data.string(), "--screenshot", shot.string()});
    std::string out;
    const bool started = zt::readUntil(game.out, "[debug] started clip MainTimeline", out);
    kill(game.pid, signal);
    const int status = zt::awaitOrderlyEnd(game, out);
    ASSERT_TRUE(started) << out;
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("[debug] stopped by " + name + " at frame "), std::string::npos) << out;
    EXPECT_NE(out.find("[debug] wrote the screenshot " + shot.string()), std::string::npos) << out;
    EXPECT_TRUE(zt::Picture(shot).ok()) << out;
    EXPECT_EQ(visitsCounted(data), ++visits) << out;
  }
  fs::remove_all(dir);
}

// Closing the terminal window a run was started from: its shell passes SIGHUP on to the run and
// ends, and the system sends SIGHUP to the run's process group again as the shell ends. That is
// one stop: the run ends in order with its saves (here after the exit's wait for a page view its
// collector never answers, so that it outlives its shell and the test reaps it). Its writes to the
// terminal fail from then on, so a run with more to print (--verbose) ends with status 1, as any
// output that cannot be written.
TEST(HeadlessStop, ClosingTheTerminalEndsTheRunInOrder) {
  zt::LoopbackServer collector;
  collector.stall("/__utm.gif");
  const fs::path dir = zt::makeTempDir();
  const std::pair<std::string, int> runs[] = {{"", 0}, {" --verbose", 1}};
  for (const auto& [verbose, expected] : runs) {
    SCOPED_TRACE("run" + verbose);
    const fs::path data = dir / ("data" + verbose), shot = dir / ("shot" + verbose + ".png");
    zt::TerminalJob job = zt::startInTerminal(
        std::string(ZINDREL_BINARY) + " --headless --frames 100000000 --data-dir '" +
            data.string() + "' --screenshot '" + shot.string() + "' --analytics-url " +
            collector.url("/__utm.gif") + verbose,
        ZINDREL_BINARY, SIGHUP, {"HISTFILE=" + (dir / "history").string()});
    const bool started = job.program > 0;
    const int status = zt::hangUp(job, 30000);
    ASSERT_TRUE(started);
    EXPECT_EQ(status, expected);
    EXPECT_TRUE(zt::Picture(shot).ok());
    EXPECT_EQ(visitsCounted(data), 1);
  }
  fs::remove_all(dir);
}

// Ctrl-C typed twice at the terminal, a fifth of a second apart: each key press signals once, so
// the second is a stop the user means, soon as it comes, and ends the program at once, while the
// exit still waits for its hit.
TEST(HeadlessStop, CtrlCTypedTwiceAtTheTerminalEndsTheProgramAtOnce) {
  zt::LoopbackServer collector;
  collector.stall("/__utm.gif");
  const fs::path dir = zt::makeTempDir();
  // The shell tells each command's status before its prompt (a list after the command would not
  // run: an interactive shell drops it when its job ends by SIGINT).
  zt::TerminalJob job = zt::startInTerminal(
      std::string(ZINDREL_BINARY) + " --headless --frames 100000000 --data-dir '" +
          (dir / "data").string() + "' --analytics-url " + collector.url("/__utm.gif"),
      ZINDREL_BINARY, SIGINT,
      {"HISTFILE=" + (dir / "history").string(), "PROMPT_COMMAND=echo \"ended $?.\""});
  const bool started = job.program > 0;
  for (int typed = 0; typed < 2; ++typed) {
    if (typed) usleep(200000);
    [[maybe_unused]] const ssize_t sent = write(job.terminal, "\x03", 1);
  }
  std::string shown;
  const bool ended = zt::readTerminalUntil(job, "ready> ", shown, 30000);
  zt::hangUp(job, 30000);
  ASSERT_TRUE(started);
  ASSERT_TRUE(ended) << shown;
  EXPECT_NE(shown.find("ended " + std::to_string(128 + SIGINT) + "."), std::string::npos) << shown;
  fs::remove_all(dir);
}

// The signals one act sends a few milliseconds apart (a script or `timeout` signalling the run
// and then its process group, a service manager's SIGTERM then SIGHUP) are one stop: the run
// ends in order.
TEST(HeadlessStop, TheSignalsOfOneActAreOneStop) {
  const fs::path dir = zt::makeTempDir();
  for (const zt::TwoSignalsOfOneAct& act : zt::kTwoSignalsOfOneAct) {
    SCOPED_TRACE(act.act);
    const fs::path data = dir / act.act, shot = dir / (std::string(act.act) + ".png");
    zt::Child game = zt::spawn({ZINDREL_BINARY, "--headless", "--verbose", "--frames", "100000000",
                                "--data-dir", data.string(), "--screenshot", shot.string()},
                               {}, -1, [] { return setpgid(0, 0); });
    std::string out;
    const bool started = zt::readUntil(game.out, "[debug] started clip MainTimeline", out);
    zt::signalAsOneAct(game.pid, act);
    const int status = zt::awaitExit(game, out, 60000);
    ASSERT_TRUE(started) << out;
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("[debug] stopped by SIGTERM at frame "), std::string::npos) << out;
    EXPECT_TRUE(zt::Picture(shot).ok()) << out;
    EXPECT_EQ(visitsCounted(data), 1) << out;
  }
  fs::remove_all(dir);
}

// Ctrl-C pressed again a second after the first, while the exit waits for a page view its
// collector never answers, is a second stop the user means: the program ends at once, by the
// signal.
TEST(HeadlessStop, ASecondStopDuringTheExitsWaitEndsTheProgramAtOnce) {
  zt::LoopbackServer collector;
  collector.stall("/__utm.gif");
  const fs::path dir = zt::makeTempDir();
  zt::Child game =
      zt::spawn({ZINDREL_BINARY, "--headless", "--verbose", "--frames", "100000000", "--data-dir",
                 (dir / "data").string(), "--analytics-url", collector.url("/__utm.gif")});
  std::string out;
  const bool started = zt::readUntil(game.out, "[debug] started clip MainTimeline", out);
  const int status = zt::pressCtrlCTwice(game, out);
  ASSERT_TRUE(started) << out;
  EXPECT_NE(out.find("[debug] ran "), std::string::npos) << out;
  EXPECT_EQ(status, 128 + SIGINT) << out;
  fs::remove_all(dir);
}

// A stop signal the run was started with ignored (SIGHUP under nohup) stays ignored: the run
// plays on, and another stop signal still ends it in order.
TEST(HeadlessStop, ASignalIgnoredAtTheStartStaysIgnored) {
  const fs::path dir = zt::makeTempDir();
  zt::Child game = zt::spawn({ZINDREL_BINARY, "--headless", "--verbose", "--frames", "100000000",
                              "--data-dir", (dir / "data").string()},
                             {}, -1, [] { return signal(SIGHUP, SIG_IGN) == SIG_ERR ? 1 : 0; });
  std::string out;
  const bool started = zt::readUntil(game.out, "[debug] started clip MainTimeline", out);
  kill(game.pid, SIGHUP);
  const bool stopped = zt::readFor(game.out, 500, "[debug] stopped by", out);
  const bool running = kill(game.pid, 0) == 0;
  kill(game.pid, SIGTERM);
  const int status = zt::awaitOrderlyEnd(game, out);
  ASSERT_TRUE(started) << out;
  EXPECT_FALSE(stopped) << out;
  EXPECT_TRUE(running) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[debug] stopped by SIGTERM at frame "), std::string::npos) << out;
  fs::remove_all(dir);
}

// A stop signal the run was started with blocked (a parent that left its mask to the program)
// is let through: it ends the run in order.
TEST(HeadlessStop, ASignalBlockedAtTheStartStillEndsTheRunInOrder) {
  const fs::path dir = zt::makeTempDir();
  zt::Child game = zt::spawn({ZINDREL_BINARY, "--headless", "--verbose", "--frames", "100000000",
                              "--data-dir", (dir / "data").string()},
                             {}, -1, [] {
                               sigset_t blocked;
                               sigemptyset(&blocked);
                               for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&blocked, s);
                               return sigprocmask(SIG_BLOCK, &blocked, nullptr);
                             });
  std::string out;
  const bool started = zt::readUntil(game.out, "[debug] started clip MainTimeline", out);
  kill(game.pid, SIGTERM);
  const int status = zt::awaitExit(game, out, 30000);
  ASSERT_TRUE(started) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[debug] stopped by SIGTERM at frame "), std::string::npos) << out;
  EXPECT_EQ(visitsCounted(dir / "data"), 1) << out;
  fs::remove_all(dir);
}

// A stop while the start-up waits (for the writer of its FIFO input script) ends the run at its
// first frame, in order, as promptly as a stop of a run that plays.
TEST(HeadlessStop, AStopWhileTheStartUpWaitsEndsTheRunAtItsFirstFrame) {
  const fs::path dir = zt::makeTempDir();
  // The script named through a link to its folder, as a TMPDIR reached through a link gives it.
  fs::create_directory_symlink(dir, dir / "link");
  const fs::path data = dir / "data", script = dir / "link" / "script", shot = dir / "shot.png";
  ASSERT_EQ(mkfifo(script.c_str(), 0600), 0);
  zt::Child game =
      zt::spawn({ZINDREL_BINARY, "--headless", "--verbose", "--frames", "100000000", "--input",
                 script.string(), "--data-dir", data.string(), "--screenshot", shot.string()});
  const bool waiting = zt::awaitOpened(game.pid, script, 30000);
  kill(game.pid, SIGTERM);
  std::string out;
  const int status = zt::awaitOrderlyEnd(game, out);
  ASSERT_TRUE(waiting) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[debug] stopped by SIGTERM at frame 1\n"), std::string::npos) << out;
  EXPECT_TRUE(zt::Picture(shot).ok()) << out;
  EXPECT_EQ(visitsCounted(data), 1) << out;
  fs::remove_all(dir);
}

// `zindrel --headless --verbose | head -1`: once the reader has gone the output ends quietly,
// and the run goes on to its end: status 0, nothing said, the saves written.
TEST(HeadlessStop, AReaderOfStandardOutputThatGoesAwayEndsOnlyTheOutput) {
  const fs::path dir = zt::makeTempDir();
  const fs::path data = dir / "data";
  zt::ZindrelRun r = zt::runCommand(
      "{ " + zt::zindrelCommand("--headless --verbose --frames 600 --data-dir " + data.string()) +
      " 2> " + (dir / "errors.txt").string() + "; echo $? > " + (dir / "status.txt").string() +
      "; } | head -1");
  EXPECT_EQ(r.output.rfind("[debug] ", 0), 0u) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  EXPECT_EQ(zt::readFile(dir / "status.txt"), "0\n");
  EXPECT_EQ(zt::readFile(dir / "errors.txt"), "");
  EXPECT_EQ(visitsCounted(data), 1);
  fs::remove_all(dir);
}

}  // namespace
