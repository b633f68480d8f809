#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/Canvas.h"

namespace {

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The unit figures are given in, so they compare across machines: one fill of a 1600 x 960
// canvas (the busy stage's former twice-size canvas), the median of many, in CPU seconds.
double canvasFillSeconds() {
  rt::Canvas canvas;
  canvas.resize(1600, 960);
  std::vector<double> times;
  for (int i = 0; i < 101; ++i) {
    double start = threadSeconds();
    canvas.fill(0xff000000u | std::uint32_t(i));
    benchmark::DoNotOptimize(canvas.image().pixels.data());
    benchmark::ClobberMemory();
    times.push_back(threadSeconds() - start);
  }
  std::nth_element(times.begin(), times.begin() + 50, times.end());
  return times[50];
}

// Adds `fills` to every figure in time: its CPU time in canvas fills.
class FillRatioReporter : public benchmark::BenchmarkReporter {
 public:
  FillRatioReporter(benchmark::BenchmarkReporter* inner, double fillSeconds)
      : inner_(inner), fill_(fillSeconds) {}
  bool ReportContext(const Context& context) override { return inner_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> copy = runs;
    for (Run& run : copy) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_unit != benchmark::kTime) continue;
      if (run.error_occurred) continue;
      double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      run.counters["fills"] = benchmark::Counter(seconds / fill_);
    }
    inner_->ReportRuns(copy);
  }
  void Finalize() override { inner_->Finalize(); }

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> inner_;
  double fill_;
};

}  // namespace

// Every figure is only meaningful for the build type it was measured in: the report says it.
int main(int argc, char** argv) {
  const std::string buildType = ZINDREL_BUILD_TYPE;
  benchmark::AddCustomContext("zindrel build type", buildType);
  if (buildType != "Release")
    std::cerr << "zindrel_bench: built as " << buildType
              << ", not Release: the figures are not the ones to compare\n";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  double fill = canvasFillSeconds();
  benchmark::AddCustomContext("canvas fill 1600x960 (fills = 1)",
                              std::to_string(fill * 1e3) + " ms CPU");
  FillRatioReporter reporter(benchmark::CreateDefaultDisplayReporter(), fill);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
