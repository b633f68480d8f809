#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/RunZindrel.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zt::awaitOrderlyEnd;
using zt::Child;
using zt::readFor;
using zt::readUntil;
using zt::spawn;

// The line of the game opening the main menu's store link.
const std::string kStoreLink = "navigateToURL https://store.vornak.invalid/games";

bool haveXvfb() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    xvfb_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                  {}, ready[1]);
    close(ready[1]);
    std::string number;
    readUntil(ready[0], "\n", number);
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display_ = ':';
    display_.append(number, 0, number.find('\n'));
  }
  void TearDown() override {
    if (xvfb_.pid > 0) {
      kill(xvfb_.pid, SIGTERM);
      waitpid(xvfb_.pid, nullptr, 0);
      close(xvfb_.out);
    }
    fs::remove_all(dir_);
  }

  // Waits up to 30 s for the game's window to show (xdotool finds it by its title).
  // `meanwhile` is done between the looks, for about 0.1 s each (a sleep when none is given).
  bool windowShown(const std::function<void()>& meanwhile = {}) const {
    const std::string find =
        "DISPLAY=" + display_ + " xdotool search --name '^Zindrel$' >/dev/null 2>&1";
    for (auto end = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < end;) {
      if (std::system(find.c_str()) == 0) return true;
      if (meanwhile) {
        meanwhile();
      } else {
        std::this_thread::sleep_for(100ms);
      }
    }
    return false;
  }

  Child xvfb_;
  std::string display_;
  fs::path dir_ = zt::makeTempDir();
};

TEST_F(Window, OpensDrawsAndEndsInOrderWhenAskedToClose) {
  fs::path shot = dir_ / "window.png";
  Child game = spawn({ZINDREL_BINARY, "--mute", "--verbose", "--movie",
                      ZINDREL_TEST_DIR "/app/button_movie", "--screenshot", shot.string()},
                     {"DISPLAY=" + display_});
  std::string out;
  bool opened = readUntil(game.out, "drawing with the", out);
  // The desktop's request to end (SIGTERM) ends the game as closing the window does.
  kill(game.pid, SIGTERM);
  int status = awaitOrderlyEnd(game, out);
  ASSERT_TRUE(opened) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("running headless"), std::string::npos) << out;
  // Xvfb has no OpenGL but a software one: the window draws with the renderer that costs least.
  EXPECT_NE(out.find("drawing with the software renderer"), std::string::npos) << out;
  zt::Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << out;
  EXPECT_TRUE(pic.at(400, 240).near({0, 0, 255})) << out;
}

// SIGINT, SIGHUP (the terminal the game was started from closing) and SIGTERM end a window
// session as a close does: in order, status 0, the screenshot and the exit's saves written.
TEST_F(Window, AStopSignalEndsTheSessionAsAClose) {
  const fs::path data = dir_ / "data";
  for (int signal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGHUP");
    const fs::path shot = dir_ / "window.png";
    fs::remove(shot);
    fs::remove_all(data);
    Child game = spawn({ZINDREL_BINARY, "--mute", "--verbose", "--data-dir", data.string(),
                        "--screenshot", shot.string()},
                       {"DISPLAY=" + display_});
    std::string out;
    const bool opened = readUntil(game.out, "drawing with the", out);
    kill(game.pid, signal);
    const int status = awaitOrderlyEnd(game, out);
    ASSERT_TRUE(opened) << out;
    EXPECT_EQ(status, 0) << out;
    EXPECT_TRUE(zt::Picture(shot).ok()) << out;
    EXPECT_TRUE(fs::exists(data / "sharedobjects" / "analytics.json")) << out;
  }
}

// Closing the terminal window the game was started from (two SIGHUPs: the shell's, then the
// system's as the shell ends) ends the session in order, with its saves, after the exit's wait
// for a page view its collector never answers (so the game outlives its shell).
TEST_F(Window, ClosingTheTerminalEndsTheSessionInOrder) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  zt::LoopbackServer collector;
  collector.stall("/__utm.gif");
  const fs::path data = dir_ / "data", shot = dir_ / "window.png";
  zt::TerminalJob job = zt::startInTerminal(
      std::string(ZINDREL_BINARY) + " --mute --data-dir '" + data.string() + "' --screenshot '" +
          shot.string() + "' --analytics-url " + collector.url("/__utm.gif"),
      ZINDREL_BINARY, SIGHUP, {"DISPLAY=" + display_, "HISTFILE=" + (dir_ / "history").string()});
  // What the game says is read on meanwhile, so it never waits for the terminal.
  std::string shown;
  const bool opened = job.program > 0 && windowShown([&] { zt::readTerminal(job, shown, 100); });
  const int status = zt::hangUp(job, 30000);
  ASSERT_TRUE(opened) << shown;
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(zt::Picture(shot).ok());
  EXPECT_TRUE(fs::exists(data / "sharedobjects" / "analytics.json"));
}

// The signals one act sends a few milliseconds apart (a script or `timeout` signalling the game
// and then its process group, a service manager's SIGTERM then SIGHUP) end the session in order.
TEST_F(Window, TheSignalsOfOneActAreOneStop) {
  for (const zt::TwoSignalsOfOneAct& act : zt::kTwoSignalsOfOneAct) {
    SCOPED_TRACE(act.act);
    const fs::path data = dir_ / act.act, shot = dir_ / (std::string(act.act) + ".png");
    Child game = spawn({ZINDREL_BINARY, "--mute", "--verbose", "--data-dir", data.string(),
                        "--screenshot", shot.string()},
                       {"DISPLAY=" + display_}, -1, [] { return setpgid(0, 0); });
    std::string out;
    const bool opened = readUntil(game.out, "drawing with the", out);
    zt::signalAsOneAct(game.pid, act);
    const int status = zt::awaitExit(game, out, 60000);
    ASSERT_TRUE(opened) << out;
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("window: stopped by SIGTERM"), std::string::npos) << out;
    EXPECT_TRUE(zt::Picture(shot).ok()) << out;
    EXPECT_TRUE(fs::exists(data / "sharedobjects" / "analytics.json")) << out;
  }
}

// Ctrl-C pressed again a second after the first, while the exit waits for a page view its
// collector never answers, ends the program at once, by the signal.
TEST_F(Window, ASecondStopDuringTheExitsWaitEndsTheProgramAtOnce) {
  zt::LoopbackServer collector;
  collector.stall("/__utm.gif");
  Child game = spawn({ZINDREL_BINARY, "--mute", "--verbose", "--data-dir", (dir_ / "data").string(),
                      "--analytics-url", collector.url("/__utm.gif")},
                     {"DISPLAY=" + display_});
  std::string out;
  const bool opened = readUntil(game.out, "drawing with the", out);
  const int status = zt::pressCtrlCTwice(game, out);
  ASSERT_TRUE(opened) << out;
  EXPECT_NE(out.find("[debug] ran "), std::string::npos) << out;
  EXPECT_EQ(status, 128 + SIGINT) << out;
}

// With standard output closed, --verbose's lines fail as writes to a closed output do: the window
// opens (the connection to the X server does not take the descriptor), and a stop ends the game
// in order with the one line that says the output could not be written.
TEST_F(Window, VerboseWithStandardOutputClosedOpensTheWindowAndEndsInOrder) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  const fs::path data = dir_ / "data";
  Child game = spawn({ZINDREL_BINARY, "--mute", "--verbose", "--data-dir", data.string()},
                     {"DISPLAY=" + display_}, -1, [] { return close(1); });
  const bool opened = windowShown();
  kill(game.pid, SIGTERM);
  std::string out;
  const int status = zt::awaitExit(game, out, 30000);
  ASSERT_TRUE(opened) << out;
  EXPECT_EQ(status, 1) << out;
  EXPECT_EQ(out, "zindrel: cannot write the standard output: Bad file descriptor\n");
  EXPECT_TRUE(fs::exists(data / "sharedobjects" / "analytics.json")) << out;
}

// A window that another program destroys (as `xdotool windowclose` does: the window is gone under
// the game, which is not asked first) ends the game as a closed window does: in order, exit
// status 0, the saved record untouched and the analytics visitor written at the exit.
TEST_F(Window, DestroyedByTheWindowSystemEndsAsClosed) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  fs::path data = dir_ / "data";
  fs::create_directories(data / "sharedobjects");
  const std::string record =
      "{\"format\": \"zindrel-shared-object\", \"version\": 1, \"data\": {\"langue\": 3}}\n";
  std::ofstream(data / "sharedobjects" / "Zindrel_001.json", std::ios::binary) << record;
  Child game = spawn({ZINDREL_BINARY, "--mute", "--verbose", "--data-dir", data.string()},
                     {"DISPLAY=" + display_});
  std::string out;
  bool opened = readUntil(game.out, "drawing with the", out);
  int closed = std::system(
      ("DISPLAY=" + display_ + " xdotool search --name '^Zindrel$' windowclose").c_str());
  int status = awaitOrderlyEnd(game, out);
  ASSERT_TRUE(opened) << out;
  EXPECT_EQ(closed, 0) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("BadWindow"), std::string::npos) << out;
  EXPECT_EQ(zt::readFile(data / "sharedobjects" / "Zindrel_001.json"), record);
  EXPECT_TRUE(fs::exists(data / "sharedobjects" / "analytics.json")) << out;
}

// A program folder with a stand-in for the desktop's opener (an executable shell script of
// `body`), and the PATH that finds it first.
std::string pathWithOpener(const fs::path& bin, const std::string& body) {
  fs::create_directories(bin);
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << body;
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  return "PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin");
}

// Waits for the game's main menu (the date line it writes when it opens), then taps its game-pad
// button until the game opens the store link. False, with what was read in `out`, when it
// does not.
bool tapTheStoreLink(const Child& game, const std::string& display, std::string& out) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string dateLine = std::to_string(local.tm_year + 1900) + "/" +
                               std::to_string(local.tm_mon + 1) + "/" +
                               std::to_string(local.tm_mday) + "\n";
  if (!readUntil(game.out, dateLine, out)) return false;
  // Tapped until the main box has come to rest under it.
  const std::string tap = "DISPLAY=" + display +
                          " xdotool search --name '^Zindrel$' mousemove --window %1 270 360 "
                          "mousedown 1 sleep 0.1 mouseup 1";
  for (int attempt = 0; attempt < 30; ++attempt) {
    if (std::system(tap.c_str()) != 0) return false;
    if (readFor(game.out, 2000, kStoreLink, out)) return true;
  }
  return false;
}

// A link tapped in the window opens once, with the desktop's opener found on PATH (here a
// stand-in that notes its arguments); the game goes on meanwhile and leaves no zombie.
TEST_F(Window, ATappedLinkOpensOnceWithTheDesktopsOpener) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  const fs::path calls = dir_ / "calls.txt";
  const std::string path =
      pathWithOpener(dir_ / "bin", "printf '%s|%s\\n' \"$#\" \"$1\" >> '" + calls.string() + "'\n");
  Child game =
      spawn({ZINDREL_BINARY, "--mute", "--verbose", "--data-dir", (dir_ / "data").string()},
            {"DISPLAY=" + display_, path});
  std::string out;
  const bool tapped = tapTheStoreLink(game, display_, out);
  // A line reaches the pipe whole (the console sink flushes each line in one write).
  const bool opened = out.find(kStoreLink + " opened with xdg-open") != std::string::npos;
  // The stand-in has run and the game reaped it, while it went on.
  bool called = false, reaped = false;
  for (int waited = 0; opened && waited < 20000 && !(called && reaped); waited += 50) {
    readFor(game.out, 50, "\n\n", out);
    called = !zt::readFile(calls).empty();
    reaped = called && zt::childrenOf(game.pid).empty();
  }
  kill(game.pid, SIGTERM);
  int status = awaitOrderlyEnd(game, out);
  ASSERT_TRUE(tapped) << out;
  ASSERT_TRUE(opened) << out;
  EXPECT_TRUE(reaped) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(zt::readFile(calls), "1|https://store.vornak.invalid/games\n") << out;
  EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
}

// The play command ends with the game. An opener still running when the window is closed (a
// stand-in that stays, as a browser does) holds neither the game nor the script, which pipes the
// game's errors through tee: the opener started with /dev/null on its descriptors, no signal
// ignored or blocked (the game ignores SIGXFSZ) and a process group of its own.
TEST_F(Window, ThePlayCommandEndsWithTheGameWhileAnOpenerRuns) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
  // scripts/play.sh as it stands, in a tree whose install and build steps are done already.
  const fs::path tree = dir_ / "tree";
  fs::create_directories(tree / "scripts");
  fs::create_directories(tree / "build" / "app");
  fs::copy_file(fs::path(ZINDREL_TEST_DIR).parent_path() / "scripts" / "play.sh",
                tree / "scripts" / "play.sh");
  for (const char* step : {"deps.sh", "build.sh"}) {
    std::ofstream(tree / "scripts" / step) << "#!/bin/sh\n";
    fs::permissions(tree / "scripts" / step, fs::perms::owner_all);
  }
  fs::create_symlink(ZINDREL_BINARY, tree / "build" / "app" / "zindrel");
  // The stand-in notes how it was started, then stays (a minute at most) under its own id.
  const fs::path note = dir_ / "started.txt";
  const std::string path =
      pathWithOpener(dir_ / "bin", zt::noteHowStarted(note) + "exec sleep 60\n");
  Child play = spawn({(tree / "scripts" / "play.sh").string(), "--mute", "--verbose", "--data-dir",
                      (dir_ / "data").string()},
                     {"DISPLAY=" + display_, path, "BUILD_DIR=build"});
  std::string out;
  const bool tapped = tapTheStoreLink(play, display_, out);
  // What the script writes is read on meanwhile (it may end early: then the time is slept).
  auto readOn = [&] {
    if (!readFor(play.out, 50, "\n\n", out)) std::this_thread::sleep_for(50ms);
  };
  bool noted = false;
  for (auto end = std::chrono::steady_clock::now() + 20s;
       tapped && !noted && std::chrono::steady_clock::now() < end;) {
    readOn();
    noted = fs::exists(note);
  }
  const int closed = std::system(
      ("DISPLAY=" + display_ + " xdotool search --name '^Zindrel$' windowclose").c_str());
  // The script ends while the opener runs on.
  int status = -1;
  pid_t ended = 0;
  for (auto end = std::chrono::steady_clock::now() + 30s;
       ended == 0 && std::chrono::steady_clock::now() < end;) {
    readOn();
    ended = waitpid(play.pid, &status, WNOHANG);
  }
  // What the script wrote last may still be in the pipe.
  if (ended == play.pid) readFor(play.out, 2000, "[debug] ran ", out);
  pid_t opener = 0;
  const std::string faults = noted ? zt::startFaults(note, &opener) : "not started";
  const bool openerRan = opener > 0 && kill(opener, 0) == 0;
  if (opener > 0) kill(opener, SIGKILL);
  if (ended == 0) {
    kill(play.pid, SIGKILL);
    waitpid(play.pid, &status, 0);
  }
  close(play.out);
  ASSERT_TRUE(tapped) << out;
  EXPECT_EQ(faults, "") << out;
  EXPECT_EQ(closed, 0) << out;
  EXPECT_EQ(ended, play.pid) << "the script waited for the opener\n" << out;
  EXPECT_TRUE(openerRan) << out;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("[debug] ran "), std::string::npos) << out;
}

// An audio device that cannot open (ALSA asked for a card no machine has) costs the game's one
// warning: the ALSA library's own messages are not written to the console.
TEST_F(Window, NoSoundCardCostsOnlyTheGamesWarning) {
  Child game = spawn({ZINDREL_BINARY, "--verbose", "--movie", ZINDREL_TEST_DIR "/app/button_movie"},
                     {"DISPLAY=" + display_, "SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:97"});
  std::string out;
  bool warned = readUntil(game.out, "playing without sound", out);
  kill(game.pid, SIGTERM);
  int status = awaitOrderlyEnd(game, out);
  EXPECT_TRUE(warned) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
}

}  // namespace
