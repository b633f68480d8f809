#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Script.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"

namespace rt {

// One running instance of the runtime: the log, the script runner and the between-tick queue,
// and the services the other runtime folders attach. The game reaches it through free
// functions (trace, random, getTimer, ...) that use the current instance. Tests make a fresh one
// per case; constructing one makes it current, destroying it restores the previous one.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  Log& log() { return log_; }
  ScriptRunner& scripts() { return scripts_; }
  TaskQueue& tasks() { return tasks_; }

  // Hooks run at orderly exit (shared objects that asked to be flushed), in registration order.
  void onExit(std::function<void()> hook) { exitHooks_.push_back(std::move(hook)); }
  void runExitHooks();

 private:
  Runtime* previous_;
  Log log_;
  ScriptRunner scripts_;
  TaskQueue tasks_;
  std::vector<std::function<void()>> exitHooks_;
};

}  // namespace rt
