// Loading a movie description with one symbol of many children: the loader's checks must grow
// with the number of children, not its square (a million children once took over a minute).
// Starting it (load and place) must take about the time of the load: placing once grew with the
// cube of the children (10 000 took over a minute). Instances that listen to ENTER_FRAME must
// join the enter-frame registry in constant time each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/movie/Movie.h"
#include "runtime/player/Player.h"
#include "runtime/timeline/MovieClip.h"

namespace {

// A main symbol of `children` placed children on 10 frames, in spans of 2 frames, named in
// groups that recur on later spans (so the name check compares spans), all of one plain symbol.
std::string manyChildren(int children) {
  std::string json = R"({"main": "M", "symbols": [{"name": "K"}, {"name": "M", "frames": 10,
      "children": [)";
  json.reserve(static_cast<std::size_t>(children) * 64);
  const int names = children / 5;
  for (int i = 0; i < children; ++i) {
    int span = i / names;  // 0..4
    json += i ? "," : "";
    json += R"({"name": "c)" + std::to_string(i % names) + R"(", "symbol": "K", "first": )" +
            std::to_string(1 + 2 * span) + R"(, "last": )" + std::to_string(2 + 2 * span) + "}";
  }
  return json + "]}]}";
}

// Past rt::kMaxPlacedInstances the symbol is refused, after the same checks (`refused` 1).
void BM_LoadSymbolWithManyChildren(benchmark::State& state) {
  const std::string json = manyChildren(static_cast<int>(state.range(0)));
  bool refused = false;
  for (auto _ : state) {
    try {
      auto movie = rt::loadMovieJson(json, "many.json");
      benchmark::DoNotOptimize(movie);
    } catch (const rt::MovieError&) {
      refused = true;
    }
  }
  state.counters["MB"] = static_cast<double>(json.size()) / 1e6;
  state.counters["refused"] = refused;
}
BENCHMARK(BM_LoadSymbolWithManyChildren)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A main timeline of `children` placed children of one plain symbol, in the order of their
// depths or (`reversed`) against it.
std::string placedChildren(int children, bool reversed) {
  std::string json = R"({"main": "M", "symbols": [{"name": "K"}, {"name": "M", "children": [)";
  json.reserve(static_cast<std::size_t>(children) * 40);
  for (int i = 0; i < children; ++i) {
    json += i ? "," : "";
    json += R"({"symbol": "K", "depth": )" + std::to_string(reversed ? children - i : i) + "}";
  }
  return json + "]}]}";
}

// Load and start: the description read and checked, the main timeline built with its children
// placed and put on the stage, the frame-1 scripts run. `load_ms` is the load's share.
void BM_StartSymbolWithManyChildren(benchmark::State& state) {
  const std::string json = placedChildren(static_cast<int>(state.range(0)), state.range(1) != 0);
  rt::Runtime runtime;
  double loadSeconds = 0;
  for (auto _ : state) {
    auto began = std::chrono::steady_clock::now();
    auto movie = rt::loadMovieJson(json, "placed.json");
    loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    auto player = std::make_unique<rt::Player>(movie);
    auto main = player->start();
    benchmark::DoNotOptimize(main);
    state.PauseTiming();  // the teardown is not the start
    main.reset();
    player.reset();
    state.ResumeTiming();
  }
  state.counters["load_ms"] = loadSeconds * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartSymbolWithManyChildren)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The main timeline on the stage entering its frame 2, where the spans of its `children` placed
// children end: they leave the list in time that grows with their number (one at a time, each
// took a shift of the whole list: 100 000 took 3 s).
void BM_LeaveSpansOfManyChildren(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  std::string json = R"({"main": "M", "symbols": [{"name": "K"}, {"name": "M", "frames": 2,
      "children": [)";
  for (int i = 0; i < children; ++i)
    json += std::string(i ? "," : "") + R"({"symbol": "K", "last": 1})";
  json += "]}]}";
  rt::Runtime runtime;
  auto movie = rt::loadMovieJson(json, "leaving.json");
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<rt::Player>(movie);
    auto main = player->start();
    state.ResumeTiming();
    main->gotoAndStop(2);
    state.PauseTiming();
    main.reset();
    player.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LeaveSpansOfManyChildren)->Arg(100000)->Unit(benchmark::kMillisecond);

// Clips that listen to ENTER_FRAME from their constructor (before a shared_ptr holds them) or
// from their frame-1 script, as the game's self-moving clips do.
struct ListensFromConstructor : rt::MovieClip {
  ListensFromConstructor() {
    addEventListener(rt::Event::ENTER_FRAME, this, &ListensFromConstructor::prog);
  }
  void prog(rt::Event&) { ++calls; }
  static inline long calls = 0;
};

struct ListensFromFrameOne : rt::MovieClip {
  ListensFromFrameOne() { addFrameScript(0, &ListensFromFrameOne::frame1); }
  void frame1() { addEventListener(rt::Event::ENTER_FRAME, this, &ListensFromFrameOne::prog); }
  void prog(rt::Event&) { ++calls; }
  static inline long calls = 0;
};

// A main timeline of `children` placed instances of a listening class (`/0` from the
// constructor, `/1` from frame 1) started and run for a few ticks: `start_ms` the start,
// `tick_ms` one tick (every instance called once), `load_ms` one load of the description (not
// timed). Registering, adopting and the dispatch must grow with the instances, not their square
// (100 000 once took 2 s to start from frame 1, 4 s from the constructor).
void BM_StartManyEnterFrameListeners(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  const bool fromFrameOne = state.range(1) != 0;
  const char* className = fromFrameOne ? "ListensFromFrameOne" : "ListensFromConstructor";
  std::string json = std::string(R"({"main": "M", "symbols": [{"name": "T", "class": ")") +
                     className + R"("}, {"name": "M", "children": [)";
  json.reserve(static_cast<std::size_t>(children) * 20);
  for (int i = 0; i < children; ++i) json += std::string(i ? "," : "") + R"({"symbol": "T"})";
  json += "]}]}";
  constexpr int kTicks = 3;
  rt::Runtime runtime;
  auto loading = std::chrono::steady_clock::now();
  auto movie = rt::loadMovieJson(json, "listeners.json");
  state.counters["load_ms"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - loading).count() * 1000;
  double startSeconds = 0, tickSeconds = 0;
  for (auto _ : state) {
    auto player = std::make_unique<rt::Player>(movie);
    player->classes().add<ListensFromConstructor>("ListensFromConstructor");
    player->classes().add<ListensFromFrameOne>("ListensFromFrameOne");
    ListensFromConstructor::calls = ListensFromFrameOne::calls = 0;
    auto began = std::chrono::steady_clock::now();
    auto main = player->start();
    auto started = std::chrono::steady_clock::now();
    player->run(kTicks);
    auto ran = std::chrono::steady_clock::now();
    startSeconds += std::chrono::duration<double>(started - began).count();
    tickSeconds += std::chrono::duration<double>(ran - started).count() / kTicks;
    long calls = ListensFromConstructor::calls + ListensFromFrameOne::calls;
    if (calls != static_cast<long>(children) * kTicks ||
        player->enterFrameObjectCount() != static_cast<std::size_t>(children))
      state.SkipWithError("not every instance was called once a tick");
    state.PauseTiming();  // the teardown is not the start
    main.reset();
    player.reset();
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["start_ms"] = startSeconds * 1000 / iterations;
  state.counters["tick_ms"] = tickSeconds * 1000 / iterations;
}
BENCHMARK(BM_StartManyEnterFrameListeners)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
