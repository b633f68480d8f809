// One frame of the real game in each of its places, without drawing and with the software
// drawing of a screenshot.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "bench/GameSession.h"
#include "bench/SoftwareDrawing.h"
#include "shell/MainTimeline.h"
#include "shell/PlayerRecord.h"

namespace {

// Frames in a place: `enter` goes there from the settled main menu, `inPlace` says whether the
// game is still there (else it is entered again, untimed), `before` runs before each tick (the
// input it queues is part of the frame). Range 0: without drawing; 1: drawn anew, as a
// screenshot draws; 2: drawn as the window draws, keeping what did not change as layers.
void placeFrames(benchmark::State& state, const std::function<void(zb::GameSession&)>& enter,
                 const std::function<bool(shell::MainTimeline&)>& inPlace,
                 const std::function<void(zb::GameSession&)>& before = {}) {
  zb::GameSession game;
  shell::MainTimeline& hub = game.startAtMainMenu();
  enter(game);
  std::unique_ptr<zb::SoftwareDrawing> drawing;
  if (state.range(0)) drawing = std::make_unique<zb::SoftwareDrawing>();
  if (state.range(0) == 2) drawing->setLayers(rt::StageRenderer::Layers::paying);
  for (auto _ : state) {
    if (!inPlace(hub)) {
      state.PauseTiming();
      enter(game);
      state.ResumeTiming();
    }
    if (before) before(game);
    game.player().tick();
    if (drawing) drawing->draw(*game.player().stage());
  }
}

void gotoSubMenu(zb::GameSession& game) {
  game.script([&] { game.hub().gotoSubMenu(); });
  game.player().run(120);  // its boxes come in
}

void BM_SubMenuFrame(benchmark::State& state) {
  placeFrames(state, gotoSubMenu, [](shell::MainTimeline& hub) { return hub.gotoPlace == 2; });
}
BENCHMARK(BM_SubMenuFrame)->Arg(0)->Arg(1);

void BM_MainMenuFrame(benchmark::State& state) {
  placeFrames(
      state, [](zb::GameSession&) {}, [](shell::MainTimeline& hub) { return hub.gotoPlace == 1; });
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Arg(1);

// The loading place lasts 150 frames: its countdown is kept full.
void BM_LoadingFrame(benchmark::State& state) {
  placeFrames(
      state,
      [](zb::GameSession& game) {
        game.script([&] {
          shell::MainTimeline& hub = game.hub();
          if (hub.gotoPlace == 3 || hub.gotoPlace == 4) hub.gotoSubMenu();
        });
        game.script([&] { game.hub().gotoLoadingGameplay(); });
      },
      [](shell::MainTimeline& hub) { return hub.gotoPlace == 3; },
      [](zb::GameSession& game) { game.hub().loadingGameplay_timer = 150; });
}
BENCHMARK(BM_LoadingFrame)->Arg(0)->Arg(1);

// A running fight on a level (Normal) with the finger held and moved round a circle, as a
// player plays; entered again when it ends or pauses.
void BM_FightFrame(benchmark::State& state) {
  const double lvl = static_cast<double>(state.range(1));
  long frame = 0;
  placeFrames(
      state, [lvl](zb::GameSession& game) { game.enterFight(lvl); },
      [](shell::MainTimeline& hub) { return hub.gotoPlace == 4 && hub.pausedd != 2; },
      [&frame](zb::GameSession& game) {
        const double angle = 0.05 * static_cast<double>(frame++);
        game.player().pointerMove(400 + 150 * std::cos(angle), 240 + 100 * std::sin(angle));
        game.hub().pauseReleaseTimer = 150;
      });
}
BENCHMARK(BM_FightFrame)->ArgsProduct({{0, 1, 2}, {1, 2, 3, 4, 5, 6, 7}});

// The same fight on level 1 frozen on its pause box: the finger lifted (the tutorial hints seen,
// so the pause box is what freezes it), nothing touched; entered again should it run.
void BM_PausedFrame(benchmark::State& state) {
  placeFrames(
      state,
      [](zb::GameSession& game) {
        game.script([&] {
          shell::MainTimeline& hub = game.hub();
          for (int n = 1; n <= shell::key::kHintsInPlay; ++n)
            hub.userVars->set(shell::key::tuto_n(n), 2);
        });
        game.enterFight(1);
        game.player().pointerUp(400, 240);
        shell::MainTimeline& hub = game.hub();
        for (int tick = 0; tick < 400 && hub.pausedd != 2; ++tick) game.player().tick();
        game.player().run(10);  // the pause box comes in
      },
      [](shell::MainTimeline& hub) { return hub.gotoPlace == 4 && hub.pausedd == 2; });
}
BENCHMARK(BM_PausedFrame)->Arg(0)->Arg(1);

}  // namespace
