// The window in a level 6 fight, as the window draws it: the renderer the game chooses (SDL's
// software one where the only OpenGL is a software one, as on Xvfb) in a real window on a
// virtual display (Xvfb), 60 frames a second.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "bench/GameSession.h"
#include "bench/WindowSession.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/render/VisibleState.h"
#include "runtime/render/WindowRenderer.h"
#include "shell/MainTimeline.h"

namespace {

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Each frame: the finger moved round a circle, a tick of the game, the window's check of the
// visible state, and when it changed the drawing copied to the window and shown: the frame's
// work, timed from the tick to the end of the showing. 600 frames (10 s) at 60 a second;
// `p50_ms` and `p99_ms` are the frame work's percentiles (`draw_p50_ms` the drawing's,
// `show_p50_ms` the copy to the window and showing's), `core_share` the share of one core the
// whole process took.
void BM_WindowFightLevel6(benchmark::State& state) {
  if (zb::skipWithout(state, {"Xvfb"})) return;
  zb::VirtualDisplay display;
  setenv("DISPLAY", display.name().c_str(), 1);
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::string why;
  if (!display.name().empty() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    window = SDL_CreateWindow("Zindrel", 0, 0, 800, 480, 0);
    if (window) sdl = rt::createWindowRenderer(window, &why);
  }
  if (!sdl) {
    state.SkipWithError("no window on the virtual display");
  } else {
    zb::GameSession game;
    game.startAtMainMenu();
    game.enterFight(6);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl, &info);
    state.SetLabel(std::string(info.name) + " renderer: " + why);
    rt::StageRenderer renderer(sdl);
    std::vector<double> work, drawing, showing;
    double share = 0;
    long frame = 0;
    for (auto _ : state) {
      using Clock = std::chrono::steady_clock;
      auto period = std::chrono::microseconds(16667);
      auto next = Clock::now();
      auto start = next;
      double cpuStart = processSeconds();
      std::uint64_t shown = 0;
      for (int i = 0; i < 600; ++i) {
        if (!game.inFight()) game.enterFight(6);
        auto t0 = Clock::now();
        double angle = 0.05 * double(frame++);
        game.player().pointerMove(400 + 150 * std::cos(angle), 240 + 100 * std::sin(angle));
        game.hub().pauseReleaseTimer = 150;
        game.player().tick();
        std::uint64_t now = rt::visibleStateHash(*game.player().stage());
        if (now != shown) {
          shown = now;
          SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
          SDL_RenderClear(sdl);
          auto d0 = Clock::now();
          renderer.draw(*game.player().stage(), SDL_Rect{0, 0, 800, 480});
          auto d1 = Clock::now();
          SDL_RenderPresent(sdl);
          drawing.push_back(std::chrono::duration<double, std::milli>(d1 - d0).count());
          showing.push_back(std::chrono::duration<double, std::milli>(Clock::now() - d1).count());
        }
        SDL_PumpEvents();
        work.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        next += period;
        std::this_thread::sleep_until(next);
      }
      share = (processSeconds() - cpuStart) /
              std::chrono::duration<double>(Clock::now() - start).count();
    }
    auto percentile = [](std::vector<double>& v, int p) {
      if (v.empty()) return 0.0;
      std::sort(v.begin(), v.end());
      return v[v.size() * std::size_t(p) / 100];
    };
    state.counters["p50_ms"] = percentile(work, 50);
    state.counters["p99_ms"] = percentile(work, 99);
    state.counters["draw_p50_ms"] = percentile(drawing, 50);
    state.counters["show_p50_ms"] = percentile(showing, 50);
    state.counters["core_share"] = share;
  }
  if (sdl) SDL_DestroyRenderer(sdl);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowFightLevel6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
