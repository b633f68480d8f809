/*
 * Measures software drawing of a synthetic busy stage at low, medium and high quality. busyMovie
 * builds a JSON movie description; drawFrame loads and starts it in a player, sets the stage's
 * quality and draws the stage once per benchmark iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/SoftwareDrawing.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/movie/Movie.h"
#include "runtime/player/Player.h"

namespace {

// A busy stage: 100 turned figures of an ellipse, a polygon and an outlined rounded box, and 12
// captions in several scripts over a full-stage background.
std::string busyMovie() {
  std::string children, texts;
  // A grid of ten columns 75 apart and ten rows 45 apart from (40, 40): figure 23 lands at x 40 +
  // 3 * 75 = 265, y 40 + 2 * 45 = 130, with rotation 23 * 7 = 161.
  for (int i = 0; i < 100; ++i)
    children += std::string(i ? "," : "") + R"({"symbol": "Figure", "x": )" +
                std::to_string(40 + (i % 10) * 75) + R"(, "y": )" +
                std::to_string(40 + i / 10 * 45) + R"(, "rotation": )" + std::to_string(i * 7) +
                "}";
  const char* captions[] = {"Options", "الخيارات", "选项", "オプション", "옵션", "Настройки"};
  // Two columns at x 0 and 400 and six rows 80 apart; the six captions cycle, so each appears
  // twice, e.g. caption 7 sits at (400, 240) with captions[1].
  for (int i = 0; i < 12; ++i)
    texts += std::string(i ? "," : "") + R"({"box": [)" + std::to_string(i % 2 * 400) + ", " +
             std::to_string(i / 2 * 80) + R"(, 380, 40], "size": 26, "text": ")" + captions[i % 6] +
             "\"}";
  return R"({"main": "Main", "symbols": [
    {"name": "Main", "shapes": [{"rect": [0, 0, 800, 480], "color": "#203040"}],
     "children": [)" +
         children + R"(], "texts": [)" + texts + R"(]},
    {"name": "Figure", "shapes": [
      {"ellipse": [-15, -30, 30, 30], "color": "#d04030"},
      {"polygon": [[-15, 0], [15, 0], [10, 30], [-10, 30]], "color": "#802020"},
      {"rect": [-20, -35, 40, 70], "radius": 6, "fill": false, "stroke": "#ffffff"}]}
  ]})";
}

void drawFrame(benchmark::State& state, const char* quality) {
  rt::Runtime runtime;
  rt::Player player(rt::loadMovieJson(busyMovie()));
  // Starting places the main timeline and its children on the stage, so there is something to
  // draw; quality is then set on that stage.
  player.start();
  player.stage()->setQuality(quality);
  zb::SoftwareDrawing drawing;
  for (auto _ : state) drawing.draw(*player.stage());
}

void BM_DrawBusyStageLow(benchmark::State& s) {
  drawFrame(s, "low");
}
void BM_DrawBusyStageMedium(benchmark::State& s) {
  drawFrame(s, "medium");
}
void BM_DrawBusyStageHigh(benchmark::State& s) {
  drawFrame(s, "high");
}
BENCHMARK(BM_DrawBusyStageLow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyStageMedium)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawBusyStageHigh)->Unit(benchmark::kMillisecond);

}  // namespace
