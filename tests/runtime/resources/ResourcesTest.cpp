/*
 * Tests resource reading against a throwaway tree: the fixture builds a root holding a file with
 * an embedded NUL, a subdirectory and an empty file, puts a file beside the root, and points the
 * resource root there. Reads inside the root must return exact bytes without warnings. Escaping
 * paths, absolute paths, directories and missing files must fail with exactly one warning each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/resources/Resources.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and separate tests from sharing a
    // directory.
    dir = fs::temp_directory_path() /
          ("zindrel-resources-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers from an interrupted earlier run.
    fs::remove_all(dir);
    fs::create_directories(dir / "root" / "sub");
    // The explicit length keeps the NUL, which a plain literal would cut off.
    write(dir / "root" / "a.txt", std::string("one\0two", 7));
    write(dir / "root" / "sub" / "b.txt", "inner");
    write(dir / "root" / "empty.txt", "");
    // Sits outside the root, so any read reaching it must be refused.
    write(dir / "secret.txt", "outside");
    rt::setResourceRoot((dir / "root").string());
  }
  void TearDown() override {
    // Restored so that later tests, such as ResourcesDefault, see the data directory.
    rt::setResourceRoot(ZINDREL_DATA_DIR);
    fs::remove_all(dir);
  }
  static void write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  zt::TestRuntime runtime;
  fs::path dir;
};

TEST_F(Resources, ReadsFilesBelowTheRootByteForByte) {
  EXPECT_EQ(rt::readResource("a.txt"), std::string("one\0two", 7));
  EXPECT_EQ(rt::readResource("sub/b.txt"), "inner");
  // Dot segments are accepted when the resolved path stays inside the root.
  EXPECT_EQ(rt::readResource("./sub/../a.txt"), std::string("one\0two", 7));
  EXPECT_EQ(rt::readResource("empty.txt"), "");
  EXPECT_TRUE(runtime.log().lines(rt::LogLevel::warning).empty());
}

TEST_F(Resources, RefusesPathsLeavingTheRootAndMissingFiles) {
  for (const std::string& path :
       std::vector<std::string>{"../secret.txt", "sub/../../secret.txt", "..", "",
                                (dir / "secret.txt").string(), "missing.txt", "sub", "."}) {
    // Cleared for each path, so that each path's warning is counted on its own.
    runtime.log().clearCapture();
    EXPECT_FALSE(rt::readResource(path)) << path;
    EXPECT_EQ(runtime.log().lines(rt::LogLevel::warning).size(), 1u) << path;
  }
}

TEST(ResourcesDefault, RootIsTheDataDirectory) {
  EXPECT_EQ(rt::resourceRoot(), std::string(ZINDREL_DATA_DIR));
  std::string texts = ZINDREL_DATA_DIR;
  texts += "/texts.tsv";
  EXPECT_EQ(rt::resourcePath("texts.tsv"), texts);
}

}  // namespace
