#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "runtime/net/Navigate.h"
#include "tests/runtime/net/NetTestSupport.h"
#include "tests/support/ChildProcesses.h"
#include "tests/support/TestRuntime.h"

namespace {

TEST(NavigateToURL, OnlyWebLinksAreAcceptedAndRecorded) {
  zt::TestRuntime rt;
  rt::navigateToURL(rt::URLRequest("https://store.example/app?id=1 2"), "_blank");
  rt::navigateToURL(rt::URLRequest("http://example.org/"));
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
                              "mailto:a@example.org", "/relative", ""})
    rt::navigateToURL(rt::URLRequest(refused), "_blank");

  const auto& links = rt::openedLinks();
  ASSERT_EQ(2u, links.size());
  EXPECT_EQ("https://store.example/app?id=1%202", links[0].url);
  EXPECT_EQ("_blank", links[0].window);
  EXPECT_EQ("http://example.org/", links[1].url);
  EXPECT_EQ(6u, rt.log().lines(rt::LogLevel::warning).size());
  EXPECT_TRUE(rt.log().contains("navigateToURL refused \"file:///etc/passwd\""));
}

// Writes an executable shell script.
void writeScript(const std::filesystem::path& file, const std::string& body) {
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// The opener gets the link as its one argument, and none of the game's open files.
TEST(NavigateToURL, TheOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
  zt::TestRuntime rt;
  auto dir = rt.dataDir();
  auto out = dir / "opened.txt";
  auto opener = dir / "opener.sh";
  int gameFile = ::open((dir / "game-file").c_str(), O_WRONLY | O_CREAT, 0600);  // inheritable
  ASSERT_GE(gameFile, 3);
  {
    std::ofstream script(opener);
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << out.string() << ".part\n"
           << "[ -e /proc/$$/fd/" << gameFile << " ] && printf '|inherited' >> " << out.string()
           << ".part\nmv " << out.string() << ".part " << out.string() << "\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  rt::netSettings().openLinks = true;
  rt::netSettings().opener = opener.string();

  // Shell syntax in the link stays text: nothing is expanded or run.
  const std::string link = "https://example.org/a?x=$(touch%20pwned);y=1&z=`id`";
  rt::navigateToURL(rt::URLRequest(link));
  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return std::filesystem::exists(out); }));
  std::stringstream got;
  got << std::ifstream(out).rdbuf();
  EXPECT_EQ("1|https://example.org/a?x=$(touch%20pwned);y=1&z=%60id%60", got.str());
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  ASSERT_EQ(1u, rt::openedLinks().size());
  ::close(gameFile);
  // Reaped between ticks: no opener is left over for the next test of the program.
  EXPECT_TRUE(zt::pumpUntil(rt.runtime(), [] { return zt::childrenOf(getpid()).empty(); }));
}

// The standard descriptors of this process on one file while the object lives: an opener that
// inherited them would not see /dev/null.
class ConsoleOnFile {
 public:
  explicit ConsoleOnFile(const std::filesystem::path& file) {
    std::fflush(nullptr);
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    for (int i = 0; i < 3; ++i) {
      saved_[i] = ::fcntl(i, F_DUPFD_CLOEXEC, 10);
      ::dup2(fd, i);
    }
    ::close(fd);
  }
  ~ConsoleOnFile() {
    for (int i = 0; i < 3; ++i) {
      ::dup2(saved_[i], i);
      ::close(saved_[i]);
    }
  }
  ConsoleOnFile(const ConsoleOnFile&) = delete;
  ConsoleOnFile& operator=(const ConsoleOnFile&) = delete;

 private:
  int saved_[3] = {-1, -1, -1};
};

// The opener starts clean whatever the game's state: /dev/null on its stdin, stdout and stderr
// (a browser it leaves running keeps no pipe of the game's console open), no signal ignored
// (the game ignores SIGXFSZ) or blocked, and a process group of its own.
TEST(NavigateToURL, TheOpenerStartsWithNullDescriptorsDefaultSignalsAndItsOwnGroup) {
  zt::TestRuntime rt;
  auto dir = rt.dataDir();
  auto seen = dir / "seen.txt";
  auto opener = dir / "opener.sh";
  writeScript(opener, zt::noteHowStarted(seen));
  rt::netSettings().openLinks = true;
  rt::netSettings().opener = opener.string();

  // As the game runs: SIGXFSZ ignored; and SIGUSR1 blocked on this thread.
  struct sigaction ignore = {};
  struct sigaction keptAction = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ASSERT_EQ(0, sigaction(SIGXFSZ, &ignore, &keptAction));
  sigset_t usr1, keptMask;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  ASSERT_EQ(0, pthread_sigmask(SIG_BLOCK, &usr1, &keptMask));
  {
    ConsoleOnFile console(dir / "console");
    rt::navigateToURL(rt::URLRequest("https://example.org/"));
  }
  pthread_sigmask(SIG_SETMASK, &keptMask, nullptr);
  sigaction(SIGXFSZ, &keptAction, nullptr);

  ASSERT_TRUE(zt::pumpUntil(rt.runtime(), [&] { return std::filesystem::exists(seen); }));
  EXPECT_EQ("", zt::startFaults(seen));
  EXPECT_TRUE(zt::pumpUntil(rt.runtime(), [] { return zt::childrenOf(getpid()).empty(); }));
}

TEST(NavigateToURL, AMissingOpenerIsLogged) {
  zt::TestRuntime rt;
  rt::netSettings().openLinks = true;
  rt::netSettings().opener = "/nonexistent/opener";
  rt::navigateToURL(rt::URLRequest("https://example.org/"));
  auto warnings = rt.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(1u, warnings.size());
  EXPECT_NE(std::string::npos, warnings[0].find("could not start /nonexistent/opener"));
  EXPECT_TRUE(zt::childrenOf(getpid()).empty());
}

// The game never waits for the opener: ticks go on while it runs, it is reaped between ticks
// once it ends (no zombie is left), and one that fails is one warning line.
TEST(NavigateToURL, OpenersAreReapedBetweenTicksAndAFailureIsOneWarning) {
  struct Case {
    const char* ending;   // what the opener does once let go
    const char* warning;  // the end of the one warning line; empty: none
  };
  const Case cases[] = {
      {"exit 0", ""},
      {"exit 3", "failed to open https://example.org/ (exit status 3)"},
      {"kill -9 $$", "failed to open https://example.org/ (signal 9)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    zt::TestRuntime rt;
    auto go = rt.dataDir() / "go";
    auto opener = rt.dataDir() / "opener.sh";
    // Waits to be let go (a minute at most), then ends as the case says.
    writeScript(opener, "i=0; while [ ! -e " + go.string() +
                            " ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; " + c.ending);
    rt::netSettings().openLinks = true;
    rt::netSettings().opener = opener.string();
    rt::navigateToURL(rt::URLRequest("https://example.org/"));

    zt::pumpSome(rt.runtime(), 10);
    auto running = zt::childrenOf(getpid());
    ASSERT_EQ(1u, running.size());
    EXPECT_NE('Z', running[0].state);

    std::ofstream(go).put('1');
    EXPECT_TRUE(zt::pumpUntil(rt.runtime(), [] { return zt::childrenOf(getpid()).empty(); }));
    zt::pumpSome(rt.runtime());
    auto warnings = rt.log().lines(rt::LogLevel::warning);
    if (*c.warning == 0) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(1u, warnings.size());
      EXPECT_NE(std::string::npos, warnings[0].find(c.warning)) << warnings[0];
      EXPECT_NE(std::string::npos, warnings[0].find(opener.string())) << warnings[0];
    }
  }
}

}  // namespace
