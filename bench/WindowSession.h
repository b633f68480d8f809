#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace zb {

// A virtual X server (Xvfb) for a benchmark's windows, stopped at the end.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // "DISPLAY=:n".
  std::string variable() const { return "DISPLAY=:" + number_; }
  // Runs xdotool with `commands` on this display; true when it succeeded.
  bool xdotool(const std::string& commands) const;

 private:
  pid_t pid_ = -1;
  std::string number_;
};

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
