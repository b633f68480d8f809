// The program's exit while a name server never answers: zindrel runs in a network namespace
// whose only name server is a loopback UDP port that swallows every query, and reports its
// page view to a collector by name. Skipped where no namespace can be made (no root, no user
// namespaces).
#include <gtest/gtest.h>

#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ChildProcesses.h"
#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// In the child: a namespace of its own with the loopback up, a UDP port 53 that never answers
// and a resolv.conf naming it. False when any step is not allowed here.
bool enterSilentNetwork(const fs::path& resolvConf) {
  if (!zt::enterOwnNamespaces(CLONE_NEWNS | CLONE_NEWNET)) return false;
  int control = socket(AF_INET, SOCK_DGRAM, 0);
  ifreq lo{};
  std::strncpy(lo.ifr_name, "lo", IFNAMSIZ - 1);
  if (control < 0 || ioctl(control, SIOCGIFFLAGS, &lo) != 0) return false;
  lo.ifr_flags |= IFF_UP;
  if (ioctl(control, SIOCSIFFLAGS, &lo) != 0) return false;
  close(control);
  // Bound and never read: queries are swallowed, nothing (not even a refusal) comes back. The
  // socket is inherited by zindrel, so it lives as long as the run.
  int silent = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(53);
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (silent < 0 || bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) return false;
  return mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
}

TEST(Exit, TakesAtMostTheSettlingTimeWhileANameServerNeverAnswers) {
  fs::path dir = zt::makeTempDir();
  const fs::path resolvConf = dir / "resolv.conf";
  std::ofstream(resolvConf) << "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n";
  auto start = std::chrono::steady_clock::now();
  zt::Child game = zt::spawn(
      {ZINDREL_BINARY, "--headless", "--frames", "30", "--verbose", "--data-dir",
       (dir / "data").string(), "--analytics-url", "http://collector.zindrel-test/__utm.gif"},
      {}, -1, [&resolvConf] { return enterSilentNetwork(resolvConf) ? 0 : zt::kNoNamespace; });
  // Reads the output until the program ends; gives up (and kills it) after 8 s.
  std::string output;
  const int status = zt::awaitExit(game, output, 8000);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::remove_all(dir);
  if (status == zt::kNoNamespace)
    GTEST_SKIP() << "no network namespace can be made here (needs root or user namespaces)";
  EXPECT_EQ(status, 0) << "killed, or still running after 8 s:\n" << output;
  EXPECT_NE(output.find("[debug] ran 30 frames"), std::string::npos) << output;
  // 2 s of settling for the page view's request, plus the start and the frames.
  EXPECT_LT(seconds, 4.0) << output;
}

}  // namespace
