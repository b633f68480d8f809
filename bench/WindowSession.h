#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

namespace benchmark {
class State;
}

namespace zb {

// A virtual X server (Xvfb) for a benchmark's windows, stopped at the end.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":n", or "" when the server did not start.
  std::string name() const { return number_.empty() ? "" : ":" + number_; }
  // "DISPLAY=:n".
  std::string variable() const { return "DISPLAY=" + name(); }
  // Runs xdotool with `commands` on this display; true when it succeeded.
  bool xdotool(const std::string& commands) const;

 private:
  pid_t pid_ = -1;
  std::string number_;
};

// True, with the benchmark skipped and told why, when one of `programs` is not on PATH.
bool skipWithout(benchmark::State& state, std::initializer_list<const char*> programs);

// Taps the game's window at a stage point (the window is 800 x 480, the stage's size), moves the
// pointer off, and gives the game 1.5 s to answer. False when the window was not found.
bool tapWindow(const VirtualDisplay& display, int x, int y);

// A fresh data folder for one benchmark's game, removed at the end.
struct DataFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zindrel-bench-window-" + std::to_string(getpid()));
  DataFolder() { std::filesystem::create_directories(path / "sharedobjects"); }
  ~DataFolder() { std::filesystem::remove_all(path); }
};

}  // namespace zb
