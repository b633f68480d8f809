// Saving the player record: what the game's thread spends on a save (the data encoded and handed
// to the writer) against the save until it is on the disk (a temporary file written, synced,
// renamed over the record, the folder synced), which the writer does on its own thread.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/core/Runtime.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/storage/StorageSettings.h"
#include "shell/MainTimeline.h"

namespace {

namespace fs = std::filesystem;
constexpr std::chrono::seconds kLanding{30};

// A data folder beside the benchmark (on the disk: a temporary folder may be in memory, where a
// sync costs nothing), removed at the end.
struct DiskFolder {
  DiskFolder() {
    std::string pattern = (fs::current_path() / "zindrel-bench-saves-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder here");
    path = pattern;
  }
  ~DiskFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

void saveRecord(benchmark::State& state, bool untilOnDisk) {
  DiskFolder folder;
  rt::Runtime runtime;
  runtime.log().setSinkLevel(rt::LogLevel::error);
  rt::storageSettings().dataDirectory = folder.path;
  auto store = rt::SharedObject::getLocal("Zindrel_001");
  auto record = shell::MainTimeline::newRecord();
  store->data()->set("userVars", record);
  double coins = 0;
  for (auto _ : state) {
    record->set("coins", ++coins);
    if (store->flush() != rt::SharedObjectFlushStatus::FLUSHED) state.SkipWithError("not saved");
    if (untilOnDisk) rt::settleSaves(kLanding);
  }
  rt::settleSaves(kLanding);
}

// The game's thread's part of a save: what the frame that saves (the home page's visit) spends.
void BM_SaveRecordOnTheGameThread(benchmark::State& state) {
  saveRecord(state, false);
}
BENCHMARK(BM_SaveRecordOnTheGameThread)->Unit(benchmark::kMicrosecond);

// A save until it is on the disk: what that frame waited for when it wrote the file itself.
void BM_SaveRecordUntilOnDisk(benchmark::State& state) {
  saveRecord(state, true);
}
BENCHMARK(BM_SaveRecordUntilOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
