#include "app/StopSignals.h"

#include <signal.h>
#include <time.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

namespace app {

namespace {

// Set in the handler, read by the game's thread: lock-free, so both are sound.
std::atomic<int> g_stopSignal{0};
// When the first stop signal came, in nanoseconds of the monotonic clock; 0 before it.
std::atomic<std::int64_t> g_firstStopAt{0};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

constexpr std::int64_t kSameStopNs =
    std::chrono::duration_cast<std::chrono::nanoseconds>(kSameStop).count();

// The monotonic clock in nanoseconds, never 0 (clock_gettime is safe in a signal handler).
std::int64_t monotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  return ns == 0 ? 1 : ns;
}

// Ends the program as `signal` does by default, from within its own handler.
void endBy(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t blocked;  // the handler's own signal, blocked while it runs
  sigemptyset(&blocked);
  sigaddset(&blocked, signal);
  pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
  raise(signal);
}

// A SIGINT the terminal sent for a Ctrl-C typed at it: one key press signals once.
bool typedAtTerminal(int signal, const siginfo_t* info) {
  return signal == SIGINT && info != nullptr && info->si_code == SI_KERNEL;
}

void noteStopSignal(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  const std::int64_t now = monotonicNow();
  std::int64_t first = 0;
  if (g_firstStopAt.compare_exchange_strong(first, now)) {
    g_stopSignal.store(signal);
  } else if (now - first > kSameStopNs || typedAtTerminal(signal, info)) {
    endBy(signal);  // a second stop
  }
  errno = savedErrno;
}

}  // namespace

void catchStopSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_sigaction = noteStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    if (sigaction(signal, &action, nullptr) != 0) continue;
    // One the program was started with blocked would never come: taken in, it is let through
    // (by every thread started later, which takes this mask).
    sigset_t caught;
    sigemptyset(&caught);
    sigaddset(&caught, signal);
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
  }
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
