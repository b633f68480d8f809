/*
 * Sets up a per-test runtime whose log is captured, with only errors reaching the sink, and whose
 * shared objects go under one data directory. That directory is either a fresh mkdtemp folder,
 * which the destructor deletes, or a given folder, which it keeps; the destructor first waits for
 * pending saves.
 */
#include "tests/support/TestRuntime.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "runtime/storage/SharedObject.h"
#include "runtime/storage/StorageSettings.h"

namespace zt {

std::filesystem::path makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zindrel-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

TestRuntime::TestRuntime() : TestRuntime(makeTempDir()) {
  // This is set after the delegated constructor returns, so only the folder made here is deleted
  // later; a folder passed in is always kept.
  ownsDataDir_ = true;
}

TestRuntime::TestRuntime(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
  runtime_.log().startCapture();
  runtime_.log().setSinkLevel(rt::LogLevel::error);
  rt::storageSettings().dataDirectory = dataDir_;
}

TestRuntime::~TestRuntime() {
  // Saves land before their folder goes (and before a test opens the same files again).
  rt::settleSaves(std::chrono::seconds(10));
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

}  // namespace zt
