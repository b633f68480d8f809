#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/RunZindrel.h"
#include "tests/runtime/render/Picture.h"
#include "tests/support/AccessLists.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& args, int* status = nullptr) {
  zt::ZindrelRun r = zt::runZindrel(args);
  if (status) *status = r.status;
  return r.output;
}

class HeadlessScreenshot : public ::testing::Test {
 protected:
  ~HeadlessScreenshot() override { fs::remove_all(dir_); }
  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  const std::string movie_ = "--movie " ZINDREL_TEST_DIR "/app/button_movie";
  fs::path dir_ = zt::makeTempDir();
};

TEST_F(HeadlessScreenshot, ScriptedTouchPressesTheButtonInTheLastFrame) {
  fs::path input = write("input.txt",
                         "# frame, kind, x, y\n"
                         "3 down 400 240\n"
                         "2, move, 10, 10\n"
                         "4 nonsense 1 2\n"
                         "5 move 400\n");
  fs::path shot = dir_ / "out.png";
  int status = -1;
  std::string out = run("--headless --frames 10 " + movie_ + " --input " + input.string() +
                            " --screenshot " + shot.string(),
                        &status);
  EXPECT_EQ(status, 0) << out;
  // Bad lines are named with their file and line, and skipped.
  EXPECT_NE(out.find(input.string() + ":4: expected down, move, up or key"), std::string::npos)
      << out;
  EXPECT_NE(out.find(input.string() + ":5: a touch needs x and y"), std::string::npos) << out;

  zt::Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << out;
  EXPECT_EQ(pic.width(), 800);
  EXPECT_TRUE(pic.at(400, 240).near({255, 0, 0})) << "the button shows its down state";
  EXPECT_GT(pic.countDifferent(0, 0, 800, 60, {255, 255, 255}), 100) << "the caption";
}

TEST_F(HeadlessScreenshot, WithoutInputTheButtonIsUpAndScaleSizesThePicture) {
  fs::path shot = dir_ / "up.png";
  std::string out =
      run("--headless --frames 2 --scale 0.5 " + movie_ + " --screenshot " + shot.string());
  zt::Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << out;
  EXPECT_EQ(pic.width(), 400);
  EXPECT_EQ(pic.height(), 240);
  EXPECT_TRUE(pic.at(200, 120).near({0, 0, 255})) << out;
}

TEST_F(HeadlessScreenshot, TheGameItselfIsDrawn) {
  fs::path shot = dir_ / "game.png";
  int status = -1;
  std::string out = run("--headless --frames 600 --data-dir " + (dir_ / "data").string() +
                            " --screenshot " + shot.string(),
                        &status);
  EXPECT_EQ(status, 0) << out;
  zt::Picture pic(shot);
  ASSERT_TRUE(pic.ok()) << out;
  // Not one flat colour: the place shown has its art and texts.
  zt::Rgb corner = pic.at(0, 0);
  EXPECT_GT(pic.countDifferent(0, 0, 800, 480, corner, 16), 1000) << out;
}

// A screenshot that cannot be written (a missing folder, a full disk, a folder) ends the run with
// one line naming the file and the reason.
TEST_F(HeadlessScreenshot, AnUnwritableScreenshotEndsTheRunWithOneLine) {
  // The device behind a link of the test's own, so no device is ever replaced.
  fs::create_symlink("/dev/full", dir_ / "full");
  for (const fs::path& file : {dir_ / "missing" / "x.png", dir_ / "full", dir_}) {
    SCOPED_TRACE(file);
    int status = -1;
    std::string out =
        run("--headless --frames 2 " + movie_ + " --screenshot " + file.string(), &status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_EQ(out.rfind("[error] screenshot: cannot write " + file.string() + ": ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  }
  EXPECT_TRUE(fs::is_symlink(dir_ / "full"));
}

// A file the user running the game may not write (the user's own 0400 file) is refused as the
// shell's `>` refuses it, though the write renames a file of its own over it: status 1, one line
// naming it, its text kept. So is a writable file in a folder the user may not write, which
// cannot be replaced whole.
TEST_F(HeadlessScreenshot, AFileTheUserMayNotWriteIsRefusedInOneLineAndKept) {
  const std::optional<zt::OrdinaryUser> user = zt::ordinaryUser();
  if (!user) GTEST_SKIP() << "no ordinary user can run zindrel here";
  const fs::path readOnly = write("ro.png", "the last picture");
  fs::create_directory(dir_ / "locked");
  const fs::path inLocked = dir_ / "locked" / "shot.png";
  std::ofstream(inLocked) << "the last picture";
  user->takeOver(dir_);
  fs::permissions(readOnly, fs::perms::owner_read);
  fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  for (const fs::path& shot : {readOnly, inLocked}) {
    SCOPED_TRACE(shot);
    zt::ZindrelRun r =
        zt::runCommand(user->prefix + zt::zindrelCommand("--headless --frames 2 " + movie_ +
                                                         " --data-dir " + (dir_ / "data").string() +
                                                         " --screenshot " + shot.string()));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_EQ(r.output,
              "[error] screenshot: cannot write " + shot.string() + ": Permission denied\n");
    EXPECT_TRUE(zt::readFile(shot) == "the last picture") << "its text was replaced";
  }
  fs::permissions(dir_ / "locked", fs::perms::owner_all);
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(dir_))
    left.push_back(entry.path().lexically_relative(dir_));
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"locked", "locked/shot.png", "ro.png"}));
}

// Standard output redirected to a file, named through links of every kind, gets the picture:
// the descriptor is written through, and nothing is replaced. (/dev/stdout itself is left out: a
// run as root that replaced what it was given would replace the system's link.)
TEST_F(HeadlessScreenshot, StandardOutputRedirectedToAFileGetsThePicture) {
  fs::create_symlink("/dev/stdout", dir_ / "stdout");
  fs::create_symlink("/proc/self/fd/1", dir_ / "fd1");
  const fs::path out = dir_ / "out.png";
  for (const std::string& name :
       {(dir_ / "stdout").string(), (dir_ / "fd1").string(), std::string("/dev/fd/1")}) {
    SCOPED_TRACE(name);
    fs::remove(out);
    zt::ZindrelRun r = zt::runCommand(
        "{ " + zt::zindrelCommand("--headless --frames 2 " + movie_ + " --screenshot " + name) +
        " > " + out.string() + "; }");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "");
    zt::Picture pic(out);
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.width(), 800);
    EXPECT_TRUE(fs::is_symlink(dir_ / "stdout") && fs::is_symlink(dir_ / "fd1"));
  }
}

// A screenshot named as standard output is all that goes there, with --verbose too: the picture
// is written where the descriptor stands, whole, and the log's lines go to standard error.
// Standard output is a file (named through links, /dev/fd/1 or its own name) or a pipe.
TEST_F(HeadlessScreenshot, AScreenshotToStandardOutputIsAllThatGoesThere) {
  fs::create_symlink("/dev/stdout", dir_ / "stdout");
  fs::create_symlink("/proc/self/fd/1", dir_ / "fd1");
  const std::string out = (dir_ / "out.png").string();
  const std::pair<std::string, std::string> cases[] = {
      // The name the program is given, and where its standard output goes.
      {(dir_ / "stdout").string(), " > " + out},
      {(dir_ / "fd1").string(), " > " + out},
      {"/dev/fd/1", " > " + out},
      {out, " > " + out},
      {(dir_ / "stdout").string(), " | cat > " + out},
  };
  for (const auto& [name, into] : cases) {
    SCOPED_TRACE(name + into);
    fs::remove(out);
    zt::ZindrelRun r = zt::runCommand(
        "{ " +
        zt::zindrelCommand("--headless --frames 2 --verbose " + movie_ + " --screenshot " + name) +
        into + "; }");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[debug] wrote the screenshot " + name + "\n"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("[debug] ran 2 frames"), std::string::npos) << r.output;
    const std::string png = zt::readFile(out);
    EXPECT_EQ(png.rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    EXPECT_TRUE(png.ends_with(std::string("IEND\xAE\x42\x60\x82", 8)));
    EXPECT_EQ(png.find("[debug]"), std::string::npos);
    EXPECT_TRUE(zt::Picture(out).ok());
  }
}

// A link stays a link, the picture goes to its target, which keeps its mode.
TEST_F(HeadlessScreenshot, AScreenshotThroughALinkReplacesItsTargetKeepingItsMode) {
  const fs::path target = write("target.png", "the last picture");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("target.png", dir_ / "link.png");
  int status = -1;
  std::string out = run(
      "--headless --frames 2 " + movie_ + " --screenshot " + (dir_ / "link.png").string(), &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_TRUE(zt::Picture(target).ok());
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"link.png", "target.png"}));
}

// A screenshot keeps who may read and write the file it replaces: root's 0600 file granting the
// user daemon keeps that entry and its group's nothing; a root:daemon 0660 file written by nobody,
// a member of daemon, stays daemon's group's.
TEST_F(HeadlessScreenshot, AScreenshotKeepsTheFilesAccessListAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "handing files to other users needs root";
  if (!zt::ordinaryUser()) GTEST_SKIP() << "no ordinary user can run zindrel here";
  if (const std::string missing = zt::accessListsMissing(dir_); !missing.empty())
    GTEST_SKIP() << missing;
  ASSERT_EQ(0, ::chown(dir_.c_str(), 65534, 65534));
  const fs::path granting = write("granting.png", "the last picture");
  fs::permissions(granting, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(zt::setAccessList("-m u:daemon:rw", granting));
  const fs::path shared = write("shared.png", "the last picture");
  fs::permissions(shared, static_cast<fs::perms>(0660));
  ASSERT_EQ(0, ::chown(shared.c_str(), 0, 1));
  const std::pair<fs::path, std::string> runs[] = {
      {granting, ""},  // as root
      {shared, "setpriv --reuid=65534 --regid=65534 --groups=1 "},
  };
  for (const auto& [shot, as] : runs) {
    SCOPED_TRACE(shot);
    const std::optional<std::string> acl = zt::accessListOf(shot);
    zt::ZindrelRun r = zt::runCommand(
        as + zt::zindrelCommand("--headless --frames 2 " + movie_ + " --data-dir " +
                                (dir_ / "data").string() + " --screenshot " + shot.string()));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(zt::Picture(shot).ok());
    EXPECT_EQ(zt::accessListOf(shot), acl);
  }
  EXPECT_EQ(zt::accessListOf(granting),
            "user::rw-\nuser:1:rw-\ngroup::---\nmask::rw-\nother::---\n\n");
  struct stat st {};
  ASSERT_EQ(0, ::stat(shared.c_str(), &st));
  EXPECT_EQ(st.st_gid, 1u);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// A screenshot that cannot be written whole (here past a file-size limit of 4 KiB; the picture
// takes 10 KiB) leaves the file as it was, or no file where there was none: never a part, never
// a temporary file.
TEST_F(HeadlessScreenshot, AScreenshotCutShortLeavesTheFileAsItWas) {
  if (zt::kFileSizeLimitsKillTheProgram) GTEST_SKIP() << "no file-size limit under ThreadSanitizer";
  const fs::path kept = write("kept.png", "the last picture");
  const fs::path fresh = dir_ / "fresh.png";
  for (const fs::path& shot : {kept, fresh}) {
    SCOPED_TRACE(shot);
    zt::ZindrelRun r =
        zt::runCommand("ulimit -f 4 && " + zt::zindrelCommand("--headless --frames 2 " + movie_ +
                                                              " --screenshot " + shot.string()));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("File too large"), std::string::npos) << r.output;
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"kept.png"});
  EXPECT_EQ(zt::readFile(kept), "the last picture");
  // Without the limit the same command replaces it.
  EXPECT_EQ(run("--headless --frames 2 " + movie_ + " --screenshot " + kept.string()), "");
  EXPECT_TRUE(zt::Picture(kept).ok());
}

}  // namespace
