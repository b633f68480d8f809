#include "runtime/core/Runtime.h"

#include <stdexcept>

namespace rt {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : previous_(g_current) {
  g_current = this;
}

Runtime::~Runtime() {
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
  auto hooks = std::move(exitHooks_);
  exitHooks_.clear();
  for (auto& hook : hooks) hook();
}

}  // namespace rt
