// Frames of the real game at its main menu, and its start-up, in process.
#include <benchmark/benchmark.h>

#include "bench/GameSession.h"
#include "shell/MainTimeline.h"

namespace {

// One frame of the main menu with nothing touched: timelines, the labels' and buttons'
// enter-frame handlers, the tracker's idle timer, the sound mix.
void BM_MainMenuFrameIdle(benchmark::State& state) {
  zb::GameSession game;
  game.startAtMainMenu();
  for (auto _ : state) game.player().tick();
}
BENCHMARK(BM_MainMenuFrameIdle);

// One frame of the main menu with a tap in it (pointer down, a move and up on the menu panel,
// away from its buttons): three hit tests of the whole display list, the mouse events with
// their bubbling, and the roll-over bookkeeping, on top of the idle frame.
void BM_MainMenuFrameTapping(benchmark::State& state) {
  zb::GameSession game;
  shell::MainTimeline& hub = game.startAtMainMenu();
  rt::Player& player = game.player();
  constexpr double x = 300, y = 140;  // inside the menu panel, between the title and PLAY
  for (auto _ : state) {
    player.pointerDown(x, y);
    player.pointerMove(x + 1, y);
    player.pointerUp(x + 1, y);
    player.tick();
  }
  if (hub.gotoPlace != 1) state.SkipWithError("the taps left the main menu");
}
BENCHMARK(BM_MainMenuFrameTapping);

// From nothing to the settled main menu: runtime, movie description and text table loaded,
// classes registered, the logo played to the menu (one page view, one record saved).
void BM_StartUpToMainMenu(benchmark::State& state) {
  for (auto _ : state) {
    zb::GameSession game;
    game.startAtMainMenu(0);
    benchmark::DoNotOptimize(game.hub().gotoPlace);
  }
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
