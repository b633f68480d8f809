// Loading a movie description with one symbol of many children: the loader's checks must grow
// with the number of children, not its square (a million children once took over a minute).
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/movie/Movie.h"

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

void BM_LoadSymbolWithManyChildren(benchmark::State& state) {
  const std::string json = manyChildren(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto movie = rt::loadMovieJson(json, "many.json");
    benchmark::DoNotOptimize(movie);
  }
  state.counters["MB"] = static_cast<double>(json.size()) / 1e6;
}
BENCHMARK(BM_LoadSymbolWithManyChildren)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
