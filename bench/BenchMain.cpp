#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

// Every figure is only meaningful for the build type it was measured in: the report says it.
int main(int argc, char** argv) {
  const std::string buildType = ZINDREL_BUILD_TYPE;
  benchmark::AddCustomContext("zindrel build type", buildType);
  if (buildType != "Release")
    std::cerr << "zindrel_bench: built as " << buildType
              << ", not Release: the figures are not the ones to compare\n";
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
