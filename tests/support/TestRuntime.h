#pragma once

#include "runtime/core/Runtime.h"

namespace zt {

// A fresh runtime per test with its log captured.
class TestRuntime {
 public:
  TestRuntime() {
    runtime_.log().startCapture();
    runtime_.log().setSinkLevel(rt::LogLevel::error);
  }
  rt::Runtime& runtime() { return runtime_; }
  rt::Log& log() { return runtime_.log(); }

 private:
  rt::Runtime runtime_;
};

}  // namespace zt
