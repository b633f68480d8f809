#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/runtime/render/Picture.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// A child process with its standard output (and error) on a pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
            int extraFd = -1) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    if (extraFd >= 0) dup2(extraFd, 3);
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// Reads the child's output until `needle` shows (true) or the output ends (false). Gives up
// after a minute of silence, so a stuck child cannot hang the test.
bool readUntil(int fd, const std::string& needle, std::string& seen) {
  char buf[4096];
  while (seen.find(needle) == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 60000) <= 0) return false;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    seen.append(buf, static_cast<std::size_t>(n));
  }
  return true;
}

// Waits for the game's orderly end (its "ran" line) and reads its output to the end; a game that
// does not end is killed. Answers the exit status (-1 when it did not end in order).
int awaitEnd(Child& game, std::string& out) {
  bool ended = readUntil(game.out, "[debug] ran ", out);
  readUntil(game.out, "\n\n", out);  // to the end
  if (!ended) kill(game.pid, SIGKILL);
  int status = -1;
  waitpid(game.pid, &status, 0);
  close(game.out);
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveXvfb() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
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
  // The desktop's close request arrives as a quit, like closing the window.
  kill(game.pid, SIGTERM);
  int status = awaitEnd(game, out);
  ASSERT_TRUE(opened) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("running headless"), std::string::npos) << out;
  // Xvfb has no OpenGL but a software one: the window draws with the renderer that costs least.
  EXPECT_NE(out.find("drawing with the software renderer"), std::string::npos) << out;
  zt::Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << out;
  EXPECT_TRUE(pic.at(400, 240).near({0, 0, 255})) << out;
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
  int status = awaitEnd(game, out);
  ASSERT_TRUE(opened) << out;
  EXPECT_EQ(closed, 0) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("BadWindow"), std::string::npos) << out;
  EXPECT_EQ(readFile(data / "sharedobjects" / "Zindrel_001.json"), record);
  EXPECT_TRUE(fs::exists(data / "sharedobjects" / "analytics.json")) << out;
}

// An audio device that cannot open (ALSA asked for a card no machine has) costs the game's one
// warning: the ALSA library's own messages are not written to the console.
TEST_F(Window, NoSoundCardCostsOnlyTheGamesWarning) {
  Child game = spawn({ZINDREL_BINARY, "--verbose", "--movie", ZINDREL_TEST_DIR "/app/button_movie"},
                     {"DISPLAY=" + display_, "SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:97"});
  std::string out;
  bool warned = readUntil(game.out, "playing without sound", out);
  kill(game.pid, SIGTERM);
  int status = awaitEnd(game, out);
  EXPECT_TRUE(warned) << out;
  EXPECT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
}

}  // namespace
