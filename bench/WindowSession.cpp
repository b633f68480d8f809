/*
 * Runs an Xvfb server for each VirtualDisplay and drives windows on it with xdotool, prefixing
 * each shell command with that display's DISPLAY assignment. The constructor reads the display
 * number Xvfb reports on descriptor 3; an empty number means no server. skipWithout probes
 * programs with the shell's command -v, and tapWindow runs one xdotool chain and then waits.
 */
#include "bench/WindowSession.h"

#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench/ChildProcess.h"

namespace zb {

VirtualDisplay::VirtualDisplay() {
  int ready[2];
  // If the pipe fails, pid_ stays -1 and number_ stays empty, so the destructor kills nothing and
  // name() returns an empty string.
  if (pipe(ready) != 0) return;
  pid_ = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {},
               ready[1]);
  close(ready[1]);
  char c;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number_ += c;
  close(ready[0]);
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;  // never kill(-1): that signals every process
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

bool VirtualDisplay::xdotool(const std::string& commands) const {
  return std::system((variable() + " xdotool " + commands + " >/dev/null 2>&1").c_str()) == 0;
}

bool skipWithout(benchmark::State& state, std::initializer_list<const char*> programs) {
  for (const char* program : programs) {
    std::string check = std::string("command -v ") + program + " >/dev/null 2>&1";
    if (std::system(check.c_str()) != 0) {
      state.SkipWithError((std::string(program) + " is not installed").c_str());
      return true;
    }
  }
  return false;
}

bool tapWindow(const VirtualDisplay& display, int x, int y) {
  bool done = display.xdotool("search --sync --name '^Zindrel$' mousemove --window %1 " +
                              std::to_string(x) + " " + std::to_string(y) +
                              " click 1 mousemove --window %1 795 5");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  return done;
}

}  // namespace zb
