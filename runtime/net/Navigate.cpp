#include "runtime/net/Navigate.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/net/UrlTarget.h"

extern char** environ;

namespace rt {

namespace {

struct Opener {
  pid_t pid;
  std::string url;
};

struct NetService {
  NetSettings settings;
  std::vector<OpenedLink> opened;
  std::vector<Opener> openers;  // started, not yet reaped
  bool reaperAdded = false;

  // Openers still running when the runtime ends are waited for off the game's thread.
  ~NetService() {
    if (openers.empty()) return;
    std::thread([pids = openers] {
      for (const Opener& o : pids) waitpid(o.pid, nullptr, 0);
    }).detach();
  }
};

NetService& service() {
  return Runtime::current().service<NetService>();
}

// Reaps the openers that ended (never waiting for one) and tells those that failed. Only our own
// children are asked for, by their ids; one reaped elsewhere is dropped.
void reapOpeners(NetService& s) {
  std::erase_if(s.openers, [&](const Opener& o) {
    int status = 0;
    pid_t got = waitpid(o.pid, &status, WNOHANG);
    if (got == 0) return false;
    if (got == o.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      std::string how =
          WIFEXITED(status)
              ? "exit status " + std::to_string(WEXITSTATUS(status))
              : "signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
      warnLog("navigateToURL: " + s.settings.opener + " failed to open " + o.url + " (" + how +
              ")");
    }
    return true;
  });
}

// Starts the opener with the address as its one argument: no shell, /dev/null on its stdin,
// stdout and stderr and no other descriptor of the game (a browser it leaves running holds no
// pipe of whoever reads the game's output), every signal at its default and unblocked (the
// game's ignored SIGXFSZ stays out), in a process group of its own (an interrupt of the game's
// terminal does not reach the browser). Its failure is told by its exit status. Answers 0 or the
// error.
int startOpener(const std::string& opener, const std::string& url, pid_t& pid) {
  posix_spawn_file_actions_t files;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&files);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  std::string program = opener, argument = url;
  std::vector<char*> argv = {program.data(), argument.data(), nullptr};
  int err = posix_spawnp(&pid, program.c_str(), &files, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  return err;
}

}  // namespace

NetSettings& netSettings() {
  return service().settings;
}

const std::vector<OpenedLink>& openedLinks() {
  return service().opened;
}

void navigateToURL(const URLRequest& request, const std::string& window) {
  NetService& s = service();
  std::string url = net::normaliseUrl(request.url);
  std::string problem = net::checkWebUrl(url);
  if (!problem.empty()) {
    warnLog("navigateToURL refused \"" + request.url + "\": " + problem);
    return;
  }
  s.opened.push_back({url, window});
  if (!s.settings.openLinks) {
    debugLog("navigateToURL " + url + " (" + window + ")");
    return;
  }
  const std::string& opener = s.settings.opener;
  pid_t pid = 0;
  if (int err = startOpener(opener, url, pid); err != 0) {
    warnLog("navigateToURL could not start " + opener + " for " + url + ": " + std::strerror(err));
    return;
  }
  debugLog("navigateToURL " + url + " opened with " + opener);
  s.openers.push_back({pid, url});
  if (!s.reaperAdded) {
    s.reaperAdded = true;
    NetService* svc = &s;
    Runtime::current().addPoller([svc] { reapOpeners(*svc); });
  }
}

}  // namespace rt
