#include "runtime/net/Navigate.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/net/UrlTarget.h"

extern char** environ;

namespace rt {

namespace {

struct NetService {
  NetSettings settings;
  std::vector<OpenedLink> opened;
  std::vector<pid_t> openers;  // started, not yet reaped
  bool reaperAdded = false;
};

NetService& service() {
  return Runtime::current().service<NetService>();
}

void reapOpeners(NetService& s) {
  std::erase_if(s.openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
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
  std::string opener = s.settings.opener;
  std::vector<char*> argv = {opener.data(), url.data(), nullptr};
  pid_t pid = 0;
  int err = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
  if (err != 0) {
    warnLog("navigateToURL could not start " + opener + " for " + url + ": " + std::strerror(err));
    return;
  }
  debugLog("navigateToURL " + url + " opened with " + opener);
  s.openers.push_back(pid);
  if (!s.reaperAdded) {
    s.reaperAdded = true;
    NetService* svc = &s;
    Runtime::current().addPoller([svc] { reapOpeners(*svc); });
  }
}

}  // namespace rt
