// Drawing the real main menu: a frame at each quality, the window's check for a changed
// picture, a screenshot, and the window itself idling at the menu and resting on the home page.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/GameSession.h"
#include "bench/SoftwareDrawing.h"
#include "bench/WindowSession.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/VisibleState.h"

namespace {

void drawMainMenu(benchmark::State& state, const char* quality) {
  zb::GameSession game;
  game.startAtMainMenu();
  rt::Stage& stage = *game.player().stage();
  stage.setQuality(quality);
  zb::SoftwareDrawing drawing;
  for (auto _ : state) drawing.draw(stage);
}

void BM_DrawMainMenuLow(benchmark::State& s) {
  drawMainMenu(s, "low");
}
void BM_DrawMainMenuMedium(benchmark::State& s) {
  drawMainMenu(s, "medium");
}
void BM_DrawMainMenuHigh(benchmark::State& s) {
  drawMainMenu(s, "high");
}
BENCHMARK(BM_DrawMainMenuLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMainMenuMedium)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMainMenuHigh)->Unit(benchmark::kMillisecond);

// What the window pays each frame to learn that the menu looks as it did (its visible state on
// the renderer's grid).
void BM_MainMenuVisibleStateHash(benchmark::State& state) {
  zb::GameSession game;
  game.startAtMainMenu();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        rt::visibleStateHash(*game.player().stage(), 800, 480, rt::StatePrecision::grid));
}
BENCHMARK(BM_MainMenuVisibleStateHash);

// A screenshot of the main menu at the game's quality: drawn in software and written as PNG.
void BM_ScreenshotMainMenu(benchmark::State& state) {
  zb::GameSession game;
  game.startAtMainMenu();
  std::string file = (std::filesystem::temp_directory_path() /
                      ("zindrel-bench-shot-" + std::to_string(getpid()) + ".png"))
                         .string();
  for (auto _ : state)
    if (!rt::writeScreenshot(*game.player().stage(), file)) state.SkipWithError("not written");
  state.counters["bytes"] = double(std::filesystem::file_size(file));
  std::filesystem::remove(file);
}
BENCHMARK(BM_ScreenshotMainMenu)->Unit(benchmark::kMillisecond);

// ---- The window at the idle main menu, under software OpenGL in a virtual X server ----

// User and system time of a process so far, in seconds (0 when it is gone).
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto end = text.rfind(')');
  if (end == std::string::npos) return 0;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// The share of one core a process takes over `seconds` from now.
double coreShare(pid_t pid, int seconds) {
  double before = cpuSeconds(pid);
  auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  double used = cpuSeconds(pid) - before;
  return used / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The share of one core the game's process takes at the idle main menu (`core_share`), over
// five seconds after ten to reach and settle the menu. Skipped without Xvfb.
void BM_WindowIdleMainMenu(benchmark::State& state) {
  if (zb::skipWithout(state, {"Xvfb"})) return;
  zb::VirtualDisplay display;
  zb::DataFolder data;
  double share = 0;
  for (auto _ : state) {
    pid_t game = zb::spawn({ZINDREL_BINARY, "--mute", "--data-dir", data.path.string()},
                           {display.variable(), "LIBGL_ALWAYS_SOFTWARE=1"});
    std::this_thread::sleep_for(std::chrono::seconds(10));
    share = coreShare(game, 5);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
  }
  state.counters["core_share"] = share;
}
BENCHMARK(BM_WindowIdleMainMenu)->Iterations(1)->Unit(benchmark::kSecond);

// The home page at rest beside the idle main menu, in one game's window: a stored record on
// level 2, the menu measured (`menu_core_share`), then PLAY and CONTINUE tapped with xdotool and
// the pointer moved off the buttons, and the home page measured (`home_core_share`), each over
// five seconds once settled; `home_over_menu` is their ratio. The home page's coin panel and
// costume preview ease in for ever by less than a pixel; a window that drew each such frame
// took eight times the menu's share. Skipped without Xvfb or xdotool (about 30 s).
void BM_WindowHomePageAtRest(benchmark::State& state) {
  if (zb::skipWithout(state, {"Xvfb", "xdotool"})) return;
  zb::VirtualDisplay display;
  zb::DataFolder data;
  std::ofstream(data.path / "sharedobjects" / "Zindrel_001.json")
      << R"({"format": "zindrel-shared-object", "version": 1,
             "data": {"langue": 1,
                      "userVars": {"lvl": 2, "coins": 500, "dailyGiftDate": ""}}})";
  double menu = 0, home = 0;
  for (auto _ : state) {
    pid_t game = zb::spawn({ZINDREL_BINARY, "--mute", "--data-dir", data.path.string()},
                           {display.variable(), "LIBGL_ALWAYS_SOFTWARE=1"});
    std::this_thread::sleep_for(std::chrono::seconds(10));
    menu = coreShare(game, 5);
    if (!zb::tapWindow(display, 400, 240) || !zb::tapWindow(display, 400, 290))
      state.SkipWithError("the taps did not reach the window");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    home = coreShare(game, 5);
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
  }
  state.counters["menu_core_share"] = menu;
  state.counters["home_core_share"] = home;
  state.counters["home_over_menu"] = menu > 0 ? home / menu : 0;
}
BENCHMARK(BM_WindowHomePageAtRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
