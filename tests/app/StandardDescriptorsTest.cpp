// A run started with one of its standard descriptors closed: the descriptor is held from the
// start, so no file, socket or connection the game opens later takes it, and writing there fails
// as writing to a closed output does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/app/RunZindrel.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Every file and link under `folder`: its content, or where the link leads.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (entry.is_symlink()) {
      files[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[name] = zt::readFile(entry.path());
    }
  }
  return files;
}

// Closed at the start, descriptor 0, 1 or 2 is held on /dev/null while the game waits for the
// writer of its input script (the first file it reads, before its movie and texts); the others
// keep the pipe the run was given. The run then plays to its end.
TEST(StandardDescriptors, EachOneClosedAtTheStartIsHeldOnADevice) {
  const fs::path dir = zt::makeTempDir();
  const fs::path script = dir / "script";
  ASSERT_EQ(mkfifo(script.c_str(), 0600), 0);
  for (int closed : {0, 1, 2}) {
    SCOPED_TRACE("descriptor " + std::to_string(closed) + " closed");
    zt::Child game = zt::spawn({ZINDREL_BINARY, "--headless", "--frames", "5", "--input",
                                script.string(), "--data-dir", (dir / "data").string()},
                               {}, -1, [closed] {
                                 // Input on the output's pipe too, so no descriptor is /dev/null.
                                 dup2(1, 0);
                                 return close(closed);
                               });
    const bool waiting = zt::awaitOpened(game.pid, script, 30000);
    std::string held[3];
    for (int fd : {0, 1, 2}) held[fd] = zt::descriptorTarget(game.pid, fd);
    // Only while the game has the script open: opening it would wait for a reader.
    if (const int writer = open(script.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
      EXPECT_EQ(write(writer, "2 down 400 240\n", 15), 15);
      close(writer);
    }
    std::string out;
    const int status = zt::awaitExit(game, out, 60000);
    ASSERT_TRUE(waiting) << out;
    for (int fd : {0, 1, 2}) {
      if (fd == closed) {
        EXPECT_EQ(held[fd], "/dev/null") << "descriptor " << fd;
      } else {
        EXPECT_TRUE(held[fd].starts_with("pipe:")) << "descriptor " << fd << ": " << held[fd];
      }
    }
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out, "");
  }
  fs::remove_all(dir);
}

// `--screenshot s/out >&-`, s/out a link to /dev/stdout: the picture is refused as standard
// output is, status 1 and one line, and no other file is changed. The run draws its texts with
// fonts of the test's own (a copy over /usr/share/fonts, in a mount namespace of the run's), which
// the game opens as it draws the picture: on descriptor 1, were it left free.
TEST(StandardDescriptors, AScreenshotToAClosedStandardOutputChangesNoFile) {
  const fs::path dir = zt::makeTempDir();
  const fs::path files = dir / "files", fonts = files / "fonts";
  const fs::path dejavu = "/usr/share/fonts/truetype/dejavu";
  fs::create_directories(fonts / "truetype" / "dejavu");
  for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    if (!fs::exists(dejavu / font)) GTEST_SKIP() << "no " << (dejavu / font);
    fs::copy_file(dejavu / font, fonts / "truetype" / "dejavu" / font);
  }
  fs::create_symlink("/dev/stdout", files / "out");
  const auto before = filesUnder(files);
  zt::Child game =
      zt::spawn({ZINDREL_BINARY, "--headless", "--frames", "60", "--data-dir",
                 (dir / "data").string(), "--screenshot", (files / "out").string()},
                {}, -1, [&fonts] {
                  if (!zt::enterOwnNamespaces(CLONE_NEWNS) ||
                      mount(fonts.c_str(), "/usr/share/fonts", nullptr, MS_BIND, nullptr) != 0)
                    return zt::kNoNamespace;
                  return close(1);
                });
  std::string out;
  const int status = zt::awaitExit(game, out, 60000);
  if (status == zt::kNoNamespace)
    GTEST_SKIP() << "no mount namespace can be made here (needs root or user namespaces)";
  EXPECT_EQ(status, 1) << out;
  EXPECT_TRUE(out.starts_with("[error] screenshot: ")) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_TRUE(filesUnder(files) == before) << out;
  fs::remove_all(dir);
}

// With a standard descriptor closed at the start, every name of it, through any links, is refused:
// status 1 and one line (none can be seen with standard error closed). /dev/null, which now holds
// the descriptor, is still a file of its own that takes the picture.
TEST(StandardDescriptors, EveryNameOfAClosedDescriptorIsRefused) {
  const fs::path dir = zt::makeTempDir();
  const std::pair<const char*, const char*> links[] = {
      {"stdout", "/dev/stdout"}, {"fd1", "/dev/fd/1"},      {"thread", "/proc/thread-self/fd/1"},
      {"stdin", "/dev/stdin"},   {"stderr", "/dev/stderr"}, {"fd2", "/dev/fd/2"},
      {"null", "/dev/null"}};
  for (const auto& [name, to] : links) fs::create_symlink(to, dir / name);
  fs::create_directory(dir / "sub");
  fs::create_symlink("../stdout", dir / "sub" / "stdout");
  // Names that only look like a descriptor's: a folder "fd" of our own, and a link to a file
  // named "1" in it.
  fs::create_directories(dir / "fd");
  std::ofstream(dir / "fd" / "1") << "old";
  fs::create_symlink("fd/1", dir / "one");
  // "task" leads to descriptor 1 in the game's own task folder: made as the game starts.
  const fs::path task = dir / "task";
  struct Case {
    int closed;
    const char* name;
    int status;
  };
  const Case cases[] = {
      {1, "stdout", 1}, {1, "fd1", 1},    {1, "sub/stdout", 1}, {1, "thread", 1},
      {1, "task", 1},   {1, "null", 0},   {1, "fd/1", 0},       {1, "one", 0},
      {0, "stdin", 1},  {2, "stderr", 1}, {2, "fd2", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", descriptor " + std::to_string(c.closed) + " closed");
    fs::remove(task);
    zt::Child game =
        zt::spawn({ZINDREL_BINARY, "--headless", "--frames", "5", "--data-dir",
                   (dir / "data").string(), "--screenshot", (dir / c.name).string()},
                  {}, -1, [&task, &c] {
                    const std::string self = std::to_string(getpid());
                    const std::string to = "/proc/" + self + "/task/" + self + "/fd/1";
                    return symlink(to.c_str(), task.c_str()) == 0 ? close(c.closed) : 98;
                  });
    std::string out;
    const int status = zt::awaitExit(game, out, 60000);
    EXPECT_EQ(status, c.status) << out;
    const bool told = c.status != 0 && c.closed != 2;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), told ? 1 : 0) << out;
    if (told) {
      EXPECT_TRUE(out.starts_with("[error] screenshot: cannot write " + (dir / c.name).string()))
          << out;
    }
    if (c.status == 0 && c.name != std::string("null")) {
      EXPECT_TRUE(zt::Picture(dir / c.name).ok());
    }
  }
  fs::remove_all(dir);
}

}  // namespace
