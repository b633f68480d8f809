#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/ChildProcesses.h"

namespace zt {

// ThreadSanitizer's runtime writes a file of 512 KiB as the program starts, so a run under a
// small file-size limit (ulimit -f) dies before main in that build.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kFileSizeLimitsKillTheProgram = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool kFileSizeLimitsKillTheProgram = true;
#else
inline constexpr bool kFileSizeLimitsKillTheProgram = false;
#endif
#else
inline constexpr bool kFileSizeLimitsKillTheProgram = false;
#endif

// A file's whole content (empty when it cannot be read).
inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One run of the zindrel program: its exit status (124 when it outlived its time limit and was
// killed, -1 when it did not exit), standard output and error together, and its wall time.
struct ZindrelRun {
  int status = -1;
  std::string output;
  double seconds = 0;
};

// The shell command that runs zindrel with `args` (shell words). `env` goes to env(1) before the
// program: assignments ("NAME=value") and removals ("-u NAME"). A run past `limitSeconds` is
// killed, so a program that hangs fails its test instead of stopping the suite.
inline std::string zindrelCommand(const std::string& args, const std::string& env = "",
                                  int limitSeconds = 60) {
  return "env " + env + " timeout -k 2 " + std::to_string(limitSeconds) + " " +
         std::string(ZINDREL_BINARY) + " " + args;
}

// Runs a shell command whose last part is a zindrelCommand (a pipe may feed it).
inline ZindrelRun runCommand(const std::string& command) {
  ZindrelRun run;
  auto start = std::chrono::steady_clock::now();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) run.output.append(buf.data(), n);
  int status = pclose(pipe);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Waits for the orderly end of a game run with --verbose (its "ran" line; a minute of silence
// gives up) and reads its output to the end; a game that does not end so is killed. Answers the
// exit status, -1 when it did not end in order.
inline int awaitOrderlyEnd(Child& game, std::string& out) {
  bool ended = readUntil(game.out, "[debug] ran ", out);
  readUntil(game.out, "\n\n", out);  // to the end
  if (!ended) kill(game.pid, SIGKILL);
  int status = -1;
  waitpid(game.pid, &status, 0);
  close(game.out);
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two stop signals of one act, a few milliseconds apart, to a game that leads its own process
// group: a script or `timeout` signalling the process and then its group, a service manager
// sending SIGTERM and then SIGHUP to the group.
struct TwoSignalsOfOneAct {
  const char* act;
  int first;
  bool firstToGroup;  // else to the process alone
  int second;         // to the group
};
inline constexpr TwoSignalsOfOneAct kTwoSignalsOfOneAct[] = {
    {"SIGTERM to the process, then to its group", SIGTERM, false, SIGTERM},
    {"SIGTERM, then SIGHUP to the group", SIGTERM, true, SIGHUP},
};

inline void signalAsOneAct(pid_t leader, const TwoSignalsOfOneAct& act) {
  kill(act.firstToGroup ? -leader : leader, act.first);
  usleep(20000);
  kill(-leader, act.second);
}

// Ctrl-C to a game run with --verbose, then again a second later, once its exit waits (its "ran"
// line): answers its status as awaitExit gives it.
inline int pressCtrlCTwice(Child& game, std::string& out) {
  kill(game.pid, SIGINT);
  const auto first = std::chrono::steady_clock::now();
  readUntil(game.out, "[debug] ran ", out);
  std::this_thread::sleep_until(first + std::chrono::seconds(1));
  kill(game.pid, SIGINT);
  return awaitExit(game, out, 30000);
}

inline ZindrelRun runZindrel(const std::string& args, const std::string& env = "",
                             int limitSeconds = 60) {
  return runCommand(zindrelCommand(args, env, limitSeconds));
}

// An ordinary user's runs, for what the system refuses such a user. When the tests run as root
// the user is nobody (65534), taken on through setpriv; else the user running them.
struct OrdinaryUser {
  std::string prefix;  // put before a zindrelCommand: runs it as the user
  // Hands a scratch folder and everything in it to the user (links themselves, not followed).
  void takeOver(const std::filesystem::path& folder) const {
    if (prefix.empty()) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      [[maybe_unused]] int given = ::lchown(entry.path().c_str(), 65534, 65534);
    [[maybe_unused]] int given = ::lchown(folder.c_str(), 65534, 65534);
  }
};

// The ordinary user, or none when no such user can run zindrel here (no setpriv, or the program
// lies where nobody can reach it).
inline std::optional<OrdinaryUser> ordinaryUser() {
  if (::geteuid() != 0) return OrdinaryUser{};
  static const std::optional<OrdinaryUser> nobody = []() -> std::optional<OrdinaryUser> {
    OrdinaryUser user{"setpriv --reuid=65534 --regid=65534 --clear-groups "};
    if (runCommand(user.prefix + zindrelCommand("--help")).status != 0) return std::nullopt;
    return user;
  }();
  return nobody;
}

}  // namespace zt
