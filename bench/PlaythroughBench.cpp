// The whole game played through (the playthrough test program: a new game, every level and the
// closing sequence on the three difficulties, the shop between fights, a restart), timed from
// outside with the peak resident memory of its process.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/ChildProcess.h"

namespace {

// The peak resident memory (VmHWM) of a running process in kilobytes, once it runs `program`
// (before its exec the child is a copy of this process); 0 when it cannot be read.
long peakKilobytes(pid_t pid, const std::filesystem::path& program) {
  std::error_code error;
  const std::string proc = "/proc/" + std::to_string(pid);
  if (!std::filesystem::equivalent(std::filesystem::read_symlink(proc + "/exe", error), program,
                                   error))
    return 0;
  std::ifstream status(proc + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

void BM_Playthrough(benchmark::State& state) {
  const std::filesystem::path program = ZINDREL_PLAYTHROUGH_BINARY;
  double wallSeconds = 0;
  long peak = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t test = zb::spawn({program.string(), "--gtest_filter=Playthrough.*"});
    if (test < 0) {
      state.SkipWithError("the playthrough program did not start");
      return;
    }
    // The peak is sampled every few milliseconds while the program runs.
    int status = 0;
    while (waitpid(test, &status, WNOHANG) == 0) {
      peak = std::max(peak, peakKilobytes(test, program));
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the playthrough test failed");
      return;
    }
  }
  state.counters["wall_s"] = wallSeconds;
  state.counters["peak_rss_MB"] = double(peak) / 1024;
}
BENCHMARK(BM_Playthrough)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
