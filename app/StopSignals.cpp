#include "app/StopSignals.h"

#include <signal.h>

#include <atomic>
#include <cerrno>

namespace app {

namespace {

// Set in the handler, read by the game's thread: lock-free, so both are sound.
std::atomic<int> g_stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Gives each stop signal not ignored the handler.
void setStopHandlers(void (*handler)(int)) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
  }
}

void noteStopSignal(int signal) {
  const int savedErrno = errno;
  g_stopSignal.store(signal);
  setStopHandlers(SIG_DFL);  // a second one ends the program
  errno = savedErrno;
}

}  // namespace

void catchStopSignals() {
  setStopHandlers(noteStopSignal);
}

int stopSignal() {
  return g_stopSignal.load();
}

const char* stopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
  }
  return "a signal";
}

}  // namespace app
