#pragma once

#include <filesystem>

#include "runtime/core/Runtime.h"

namespace zt {

// A fresh runtime per test with its log captured. Shared objects go to a temporary data
// directory of its own (removed at the end), or to the one given (kept, to test a restart).
class TestRuntime {
 public:
  TestRuntime();
  explicit TestRuntime(std::filesystem::path dataDir);
  ~TestRuntime();
  rt::Runtime& runtime() { return runtime_; }
  rt::Log& log() { return runtime_.log(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  rt::Runtime runtime_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
};

// A new empty temporary folder (the caller removes it).
std::filesystem::path makeTempDir();

}  // namespace zt
