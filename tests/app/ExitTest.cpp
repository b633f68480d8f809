// The program's exit while a name server never answers: zindrel runs in a network namespace
// whose only name server is a loopback UDP port that swallows every query, and reports its
// page view to a collector by name. Skipped where no namespace can be made (no root, no user
// namespaces).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
constexpr int kNoNamespace = 77;  // the child's exit status when it cannot set the scene up

bool writeFile(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return ok;
}

// In the child: a namespace of its own with the loopback up, a UDP port 53 that never answers
// and a resolv.conf naming it. False when any step is not allowed here.
bool enterSilentNetwork(const fs::path& resolvConf) {
  uid_t uid = getuid();
  gid_t gid = getgid();
  if (unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) return false;
    writeFile("/proc/self/setgroups", "deny");
    if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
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
  std::ofstream(dir / "resolv.conf") << "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n";
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    if (!enterSilentNetwork(dir / "resolv.conf")) _exit(kNoNamespace);
    execl(ZINDREL_BINARY, ZINDREL_BINARY, "--headless", "--frames", "30", "--verbose", "--data-dir",
          (dir / "data").c_str(), "--analytics-url", "http://collector.zindrel-test/__utm.gif",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  // Reads the output until the program ends; gives up (and kills it) after 8 s.
  std::string output;
  char buf[4096];
  bool ended = false;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(8)) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) {
      ended = true;
      break;
    }
    output.append(buf, static_cast<std::size_t>(n));
  }
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(out[0]);
  fs::remove_all(dir);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoNamespace)
    GTEST_SKIP() << "no network namespace can be made here (needs root or user namespaces)";
  ASSERT_TRUE(ended) << "still running after 8 s:\n" << output;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_NE(output.find("[debug] ran 30 frames"), std::string::npos) << output;
  // 2 s of settling for the page view's request, plus the start and the frames.
  EXPECT_LT(seconds, 4.0) << output;
}

}  // namespace
