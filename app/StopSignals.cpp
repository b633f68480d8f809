#include "app/StopSignals.h"

#include <signal.h>

#include <cerrno>

namespace app {

namespace {

volatile sig_atomic_t g_stopSignal = 0;

// Gives each stop signal not ignored the handler.
void setStopHandlers(void (*handler)(int)) {
  for (int signal : {SIGINT, SIGTERM}) {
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
  g_stopSignal = signal;
  setStopHandlers(SIG_DFL);  // a second one ends the program
  errno = savedErrno;
}

}  // namespace

void catchStopSignals() {
  static bool caught = false;
  if (caught) return;
  caught = true;
  setStopHandlers(noteStopSignal);
}

int stopSignal() {
  return g_stopSignal;
}

}  // namespace app
