#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zt {

// A child process with its standard output (and error) on a pipe.
struct Child {
  pid_t pid = -1;
  int out = -1;
};

// Starts `args` (the program found on PATH) with `env` added to the environment and `extraFd` as
// its descriptor 3. SIGINT, SIGTERM and SIGHUP start at their defaults, whatever the test's runner
// ignores. `prepare`, when given, runs in the child just before the program starts (it may close
// a descriptor or enter namespaces); what it answers other than 0 ends the child with that status
// instead.
inline Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                   int extraFd = -1, const std::function<int()>& prepare = {}) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    if (extraFd >= 0) dup2(extraFd, 3);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    if (prepare) {
      if (const int status = prepare(); status != 0) _exit(status);
    }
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
inline bool readUntil(int fd, const std::string& needle, std::string& seen) {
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

// Reads what the child writes for up to `ms` milliseconds, or until `needle` shows (true).
inline bool readFor(int fd, int ms, const std::string& needle, std::string& seen) {
  char buf[4096];
  for (int waited = 0; waited < ms && seen.find(needle) == std::string::npos; waited += 50) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) > 0) {
      ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) break;
      seen.append(buf, static_cast<std::size_t>(n));
    }
  }
  return seen.find(needle) != std::string::npos;
}

// A wait status as a shell gives it: the exit status, or 128 + the signal that ended the process.
inline int shellStatus(int waitStatus) {
  return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

// Reads the child's output to its end, for up to `ms` milliseconds, and reaps it, however it
// ended: its status as a shell gives it (128 + the signal that ended it), or -1 when it did not
// end in time (it is then killed).
inline int awaitExit(Child& child, std::string& seen, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  char buf[4096];
  bool ended = false;
  while (!ended && std::chrono::steady_clock::now() < end) {
    pollfd p{child.out, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = read(child.out, buf, sizeof buf);
    ended = n <= 0;
    if (n > 0) seen.append(buf, static_cast<std::size_t>(n));
  }
  if (!ended) kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  close(child.out);
  return ended ? shellStatus(status) : -1;
}

// Where descriptor `fd` of the process `pid` leads, as /proc names it ("/dev/null", "pipe:[7]"),
// "" when it is closed.
inline std::string descriptorTarget(pid_t pid, int fd) {
  std::error_code ec;
  const std::filesystem::path target = std::filesystem::read_symlink(
      "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), ec);
  return ec ? "" : target.string();
}

// Waits up to `ms` milliseconds for the process `pid` to hold `file` (by any name: links,
// a relative path) open; false when it does not (or has ended).
inline bool awaitOpened(pid_t pid, const std::filesystem::path& file, int ms) {
  const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code unresolved;
  // As /proc names an open file: the whole path, every link followed.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, unresolved);
  if (unresolved) return false;
  for (int waited = 0; waited < ms; waited += 20) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
      std::error_code unread;
      if (std::filesystem::read_symlink(it->path(), unread) == resolved) return true;
    }
    usleep(20000);
  }
  return false;
}

// The exit status of a child that cannot enter the namespaces its test asks for.
inline constexpr int kNoNamespace = 77;

// In a child before it starts a program: enters new namespaces of `kinds` (CLONE_NEWNS,
// CLONE_NEWNET) with every mount made private, as root or else in a user namespace of its own
// where the user is root. False when any step is not allowed here.
inline bool enterOwnNamespaces(int kinds) {
  auto writeFile = [](const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
  };
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(kinds) != 0) {
    if (unshare(CLONE_NEWUSER | kinds) != 0) return false;
    writeFile("/proc/self/setgroups", "deny");
    if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  return (kinds & CLONE_NEWNS) == 0 ||
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A process as /proc shows it: its id and state ('Z' for a zombie nobody reaped yet).
struct ChildProcess {
  pid_t pid = 0;
  char state = '?';
};

// The processes whose parent is `parent`, running or zombie.
inline std::vector<ChildProcess> childrenOf(pid_t parent) {
  std::vector<ChildProcess> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(it->path() / "stat");
    const std::string stat(std::istreambuf_iterator<char>(in), {});
    // "pid (command) state ppid ...": the command may hold spaces and parentheses.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    char state = '?';
    long ppid = 0;
    if (rest >> state >> ppid && ppid == parent)
      found.push_back({static_cast<pid_t>(std::stol(name)), state});
  }
  return found;
}

// Whether the process `pid` has a handler of its own for `signal` (its SigCgt in /proc).
inline bool catchesSignal(pid_t pid, int signal) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("SigCgt:"))
      return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
  return false;
}

// A command typed at an interactive shell (bash --norc -i) in a terminal window: the shell leads
// a session on a pseudo-terminal of its own and runs the command in its foreground, as a process
// group of its own.
struct TerminalJob {
  pid_t shell = -1;
  int terminal = -1;   // the pseudo-terminal's master side, which the window holds
  pid_t program = -1;  // the command's process once it runs the program, else -1
};

// Reads on what the shell and the program write to the terminal, so neither waits for it: up to
// `ms` milliseconds for more, appended to `shown`.
inline void readTerminal(const TerminalJob& job, std::string& shown, int ms) {
  char buf[4096];
  pollfd p{job.terminal, POLLIN, 0};
  if (poll(&p, 1, ms) <= 0) return;
  const ssize_t n = read(job.terminal, buf, sizeof buf);
  if (n > 0) shown.append(buf, static_cast<std::size_t>(n));
}

// Reads the terminal until `text` shows in `shown`, or `ms` milliseconds pass: whether it showed.
inline bool readTerminalUntil(const TerminalJob& job, const std::string& text, std::string& shown,
                              int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (shown.find(text) == std::string::npos && std::chrono::steady_clock::now() < end)
    readTerminal(job, shown, 20);
  return shown.find(text) != std::string::npos;
}

// Starts the shell with `env` added to its environment, types `command` at its prompt, and waits
// up to 30 s for the command's process to run `program` and catch `caught` (program stays -1
// when it does not). The caller is a subreaper (PR_SET_CHILD_SUBREAPER) until hangUp, so the
// program, orphaned when the shell ends, is the caller's to reap.
inline TerminalJob startInTerminal(const std::string& command, const std::filesystem::path& program,
                                   int caught, const std::vector<std::string>& env = {}) {
  TerminalJob job;
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  job.terminal = posix_openpt(O_RDWR | O_NOCTTY);
  if (job.terminal < 0 || grantpt(job.terminal) != 0 || unlockpt(job.terminal) != 0) return job;
  const std::string side = ptsname(job.terminal);
  std::vector<std::string> environment = env;
  environment.push_back("PS1=ready> ");
  job.shell = fork();
  if (job.shell == 0) {
    setsid();
    const int tty = open(side.c_str(), O_RDWR);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(127);
    for (int fd : {0, 1, 2}) dup2(tty, fd);
    if (tty > 2) close(tty);
    close(job.terminal);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    for (const auto& e : environment) putenv(const_cast<char*>(e.c_str()));
    execlp("bash", "bash", "--norc", "-i", nullptr);
    _exit(127);
  }
  std::string shown;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  readTerminalUntil(job, "ready> ", shown, 30000);
  const std::string line = command + "\n";
  if (write(job.terminal, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    return job;
  std::error_code ec;
  const std::filesystem::path binary = std::filesystem::canonical(program, ec);
  while (job.program < 0 && std::chrono::steady_clock::now() < end) {
    readTerminal(job, shown, 20);
    for (const ChildProcess& child : childrenOf(job.shell)) {
      std::error_code unread;
      const std::filesystem::path exe =
          std::filesystem::read_symlink("/proc/" + std::to_string(child.pid) + "/exe", unread);
      if (exe == binary && catchesSignal(child.pid, caught)) job.program = child.pid;
    }
  }
  return job;
}

// Closes the terminal, as closing its window does, and reaps the shell and the program: the
// program's status as a shell gives it, or -1 when it did not end within `ms` (it is then
// killed) or ended before the shell (which reaped it). The caller is no subreaper then.
inline int hangUp(TerminalJob& job, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  if (job.terminal >= 0) close(job.terminal);
  // Reaps `pid` by `end`, or kills it: its wait status, or -1.
  auto reap = [end](pid_t pid) {
    int status = 0;
    for (;;) {
      const pid_t got = waitpid(pid, &status, WNOHANG);
      if (got == pid) return shellStatus(status);
      if (got < 0) return -1;
      if (std::chrono::steady_clock::now() >= end) break;
      usleep(20000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
  };
  if (job.shell > 0) reap(job.shell);
  const int status = job.program > 0 ? reap(job.program) : -1;
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  return status;
}

// Shell lines with which a stand-in program notes how it was started, into `note` (written
// whole, through a rename): its blocked and ignored signals, its process group and id, and where
// its descriptors 0, 1 and 2 lead. Read before the script redirects anything of its own.
inline std::string noteHowStarted(const std::filesystem::path& note) {
  const std::string file = note.string();
  return "set -- $(cut -d' ' -f5 /proc/$$/stat) $$\n"
         "v=\"$(grep -E '^Sig(Blk|Ign):' /proc/$$/status)\n"
         "group $1 of $2\n"
         "in $(readlink /proc/$$/fd/0)\n"
         "out $(readlink /proc/$$/fd/1)\n"
         "err $(readlink /proc/$$/fd/2)\"\n"
         "printf '%s\\n' \"$v\" > '" +
         file + ".part' && mv '" + file + ".part' '" + file + "'\n";
}

// What a note of noteHowStarted says is wrong, "" when the program started clean: /dev/null on
// its descriptors 0, 1 and 2, no signal from 1 to 31 ignored, none blocked, a process group of
// its own. `pid` is set to the program's id.
inline std::string startFaults(const std::filesystem::path& note, pid_t* pid = nullptr) {
  std::map<std::string, std::string> seen;  // "SigBlk:", "SigIgn:", "group", "in", "out", "err"
  std::ifstream in(note);
  for (std::string key, value; in >> key && std::getline(in >> std::ws, value);) seen[key] = value;
  if (seen.size() != 6) return "no whole note in " + note.string();
  std::string faults;
  // Masks in hexadecimal, bit n-1 for signal n; the C library keeps two of its own signals
  // above 31 ignored.
  if (std::stoull(seen["SigBlk:"], nullptr, 16) != 0) faults += "blocked " + seen["SigBlk:"] + "; ";
  if ((std::stoull(seen["SigIgn:"], nullptr, 16) & 0x7FFFFFFFu) != 0)
    faults += "ignored " + seen["SigIgn:"] + "; ";
  std::istringstream group(seen["group"]);
  std::string leader, of, id;
  group >> leader >> of >> id;
  if (leader != id) faults += "in group " + leader + " not its own (" + id + "); ";
  for (const char* fd : {"in", "out", "err"})
    if (seen[fd] != "/dev/null") faults += std::string("std") + fd + " on " + seen[fd] + "; ";
  if (pid) *pid = static_cast<pid_t>(std::stol(id));
  return faults;
}

}  // namespace zt
