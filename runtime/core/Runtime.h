#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/core/Script.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"

namespace rt {

class Clock;
class Random;
class TimerScheduler;
class NativeApplication;
class Devices;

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

  // Pollers run at the start of every tick, before the queued work is delivered (network and
  // timers check what has arrived and post it to tasks()).
  void addPoller(std::function<void()> poller) { pollers_.push_back(std::move(poller)); }
  // Step 1 of a tick: poll, then deliver what arrived between ticks, in arrival order.
  void deliverArrivals();

  // Hooks run at orderly exit (shared objects that asked to be flushed), in registration order.
  void onExit(std::function<void()> hook) { exitHooks_.push_back(std::move(hook)); }
  void runExitHooks();

  // Clock, chance, timers, the application object and the device extensions. Their poller is the
  // first of every tick: the clock counts the tick (in virtual time it advances 1000/60 ms), then
  // the timers that fell due post their events.
  Clock& clock() { return *clock_; }
  Random& random() { return *random_; }
  TimerScheduler& timers() { return *timers_; }
  NativeApplication& application() { return *application_; }
  Devices& devices() { return *devices_; }

  // Per-instance state of a runtime folder (storage, network, ...), made on first use and
  // destroyed with the runtime, before it stops being current.
  template <class T>
  T& service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The service of type T if it was made; null otherwise (none is made).
  template <class T>
  T* madeService() {
    auto found = services_.find(std::type_index(typeid(T)));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

 private:
  Runtime* previous_;
  Log log_;
  ScriptRunner scripts_;
  TaskQueue tasks_;
  std::vector<std::function<void()>> pollers_;
  std::vector<std::function<void()>> exitHooks_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<TimerScheduler> timers_;
  std::shared_ptr<NativeApplication> application_;
  std::unique_ptr<Devices> devices_;

  std::map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace rt
