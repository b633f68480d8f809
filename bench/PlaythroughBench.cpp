// The whole game played through (the playthrough test program: a new game, every level and the
// closing sequence on the three difficulties, the shop between fights, a restart), timed from
// outside with the peak resident memory of its process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

#include "bench/ChildProcess.h"

namespace {

void BM_Playthrough(benchmark::State& state) {
  double wallSeconds = 0;
  long peakKilobytes = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t test = zb::spawn({ZINDREL_PLAYTHROUGH_BINARY, "--gtest_filter=Playthrough.*"});
    int status = 0;
    rusage usage{};
    if (test < 0 || wait4(test, &status, 0, &usage) != test) {
      state.SkipWithError("the playthrough program did not run");
      return;
    }
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the playthrough test failed");
      return;
    }
    peakKilobytes = usage.ru_maxrss;
  }
  state.counters["wall_s"] = wallSeconds;
  state.counters["peak_rss_MB"] = double(peakKilobytes) / 1024;
}
BENCHMARK(BM_Playthrough)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
