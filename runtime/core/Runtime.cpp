/*
 * Keeps a chain of current instances: each Runtime links to the one current before it and puts it
 * back on destruction. The constructor registers the clock-and-timers poller first, so it runs
 * before any poller added later.
 */
#include "runtime/core/Runtime.h"

#include <stdexcept>

#include "runtime/app/NativeApplication.h"
#include "runtime/device/Devices.h"
#include "runtime/random/Random.h"
#include "runtime/time/Clock.h"
#include "runtime/timer/TimerScheduler.h"

namespace rt {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : previous_(g_current) {
  g_current = this;
  clock_ = std::make_unique<Clock>();
  random_ = std::make_unique<Random>();
  timers_ = std::make_unique<TimerScheduler>(*clock_, tasks_);
  application_ = std::make_shared<NativeApplication>(tasks_);
  devices_ = std::make_unique<Devices>(*clock_, log_);
  addPoller([this] {
    clock_->tick();
    timers_->poll();
  });
}

Runtime::~Runtime() {
  services_.clear();
  g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) throw std::logic_error("no rt::Runtime is running");
  return *g_current;
}

bool Runtime::exists() {
  return g_current != nullptr;
}

void Runtime::deliverArrivals() {
  for (auto& poll : pollers_) poll();
  tasks_.deliver();
}

void Runtime::runExitHooks() {
  // Moving the list out first means a hook that calls onExit adds to a fresh list rather than the
  // one being iterated; such hooks run only on a later call.
  auto hooks = std::move(exitHooks_);
  exitHooks_.clear();
  for (auto& hook : hooks) hook();
}

}  // namespace rt
