#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/RunZindrel.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(ZINDREL_TEST_DIR).parent_path();

// The commands of the README's code blocks (lines indented by four blanks) that start with
// `prefix`.
std::vector<std::string> readmeCommands(const std::string& prefix) {
  std::ifstream in(kSource / "README.md");
  std::vector<std::string> commands;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("    " + prefix, 0) == 0) commands.push_back(line.substr(4));
  }
  return commands;
}

// Runs a shell command in `dir`; answers its exit status and output.
std::pair<int, std::string> shell(const std::string& command, const fs::path& dir) {
  std::string line = "cd '" + dir.string() + "' && timeout -k 2 120 bash -c '" + command + "' 2>&1";
  std::string out;
  FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return {-1, ""};
  char buf[4096];
  while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Every zindrel command the README shows runs as written from the top of a fresh clone: here a
// folder with the program at build/app/zindrel and the repository's examples, the default data
// folder in a temporary home, and the collection address on a loopback server.
TEST(Readme, EveryZindrelCommandRunsAsWritten) {
  std::vector<std::string> commands = readmeCommands("build/app/zindrel");
  ASSERT_GE(commands.size(), 2u);
  fs::path dir = zt::makeTempDir();
  fs::create_directories(dir / "build/app");
  fs::create_symlink(ZINDREL_BINARY, dir / "build/app/zindrel");
  fs::create_symlink(kSource / "examples", dir / "examples");
  zt::LoopbackServer server;
  server.serve("/__utm.gif", "GIF89a", "image/gif");
  const std::string shown = "http://127.0.0.1:8080";
  for (std::string command : commands) {
    SCOPED_TRACE(command);
    ASSERT_EQ(command.find('\''), std::string::npos) << "quote it with double quotes";
    std::size_t url = command.find(shown);
    if (url != std::string::npos) command.replace(url, shown.size(), server.url(""));
    auto [status, out] = shell("XDG_DATA_HOME=\"" + (dir / "data").string() + "\" " + command, dir);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    if (command.find("--screenshot out.png") != std::string::npos) {
      EXPECT_TRUE(fs::is_regular_file(dir / "out.png"));
    }
    if (url != std::string::npos) {
      EXPECT_EQ(server.requestCount("/__utm.gif"), 1u);
    }
  }
  fs::remove_all(dir);
}

// The scripts the README names are there to run.
TEST(Readme, EveryScriptItShowsIsThere) {
  std::vector<std::string> commands = readmeCommands("scripts/");
  ASSERT_GE(commands.size(), 2u);
  for (const auto& command : commands) {
    fs::path script = kSource / command.substr(0, command.find(' '));
    EXPECT_EQ(access(script.c_str(), X_OK), 0) << script;
  }
}

// The play command installs what a window's links need (xdg-open) with the rest, the test
// command only what building and testing need: here in a copy of the scripts whose build step
// fails, with everything installed but the link opener and a package installer that notes what
// it was asked for.
TEST(Readme, OnlyThePlayCommandInstallsTheLinkOpener) {
  const fs::path dir = zt::makeTempDir();
  fs::create_directories(dir / "scripts");
  fs::create_directories(dir / "bin");
  for (const char* script : {"play.sh", "test.sh", "deps.sh"})
    fs::copy_file(kSource / "scripts" / script, dir / "scripts" / script);
  auto writeScript = [](const fs::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body;
    fs::permissions(file, fs::perms::owner_all);
  };
  writeScript(dir / "scripts/build.sh", "exit 1\n");
  writeScript(dir / "bin/dpkg-query",
              "case \"$*\" in *xdg-utils*) exit 1 ;; esac\nprintf 'install ok installed'\n");
  writeScript(dir / "bin/apt-get", "echo \"$*\" >> \"" + (dir / "asked.txt").string() + "\"\n");
  writeScript(dir / "bin/sudo", "exec \"$@\"\n");
  for (const auto& [command, asked] :
       {std::pair<std::string, std::string>{"scripts/play.sh", "update\ninstall -y xdg-utils\n"},
        {"scripts/test.sh", ""}}) {
    SCOPED_TRACE(command);
    fs::remove(dir / "asked.txt");
    auto [status, out] = shell("PATH=\"" + (dir / "bin").string() + ":$PATH\" " + command, dir);
    EXPECT_EQ(status, 1) << out;  // the build step's
    EXPECT_EQ(zt::readFile(dir / "asked.txt"), asked) << out;
  }
  fs::remove_all(dir);
}

}  // namespace
