#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/core/ScriptAbort.h"
#include "runtime/events/EventDispatcher.h"
#include "tests/support/TestRuntime.h"

namespace {

struct Counter : rt::EventDispatcher {
  std::vector<std::string> calls;
  std::shared_ptr<Counter> other;
  void a(rt::Event&) { calls.push_back("a"); }
  void b(rt::Event&) { calls.push_back("b"); }
  void removesB(rt::Event&) {
    calls.push_back("removesB");
    removeEventListener("x", this, &Counter::b);
  }
  void aborts() {
    calls.push_back("before");
    throw rt::ScriptAbort("missing clip");
  }
};

TEST(EventDispatcher, SameHandlerRegisteredTwiceRunsOnce) {
  zt::TestRuntime rt;
  auto c = std::make_shared<Counter>();
  c->addEventListener("x", c.get(), &Counter::a);
  c->addEventListener("x", c.get(), &Counter::a);
  c->addEventListener("x", c.get(), &Counter::b);
  rt::Event e("x");
  c->dispatchEvent(e);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"a", "b"}));
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsSkipped) {
  zt::TestRuntime rt;
  auto c = std::make_shared<Counter>();
  c->addEventListener("x", c.get(), &Counter::removesB);
  c->addEventListener("x", c.get(), &Counter::b);
  rt::Event e("x");
  c->dispatchEvent(e);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"removesB"}));
}

TEST(EventDispatcher, AbortEndsTheCallKeepsEffectsAndTheHandler) {
  zt::TestRuntime rt;
  auto c = std::make_shared<Counter>();
  c->addEventListener("x", c.get(), &Counter::aborts);
  c->addEventListener("x", c.get(), &Counter::a);
  rt::Event e("x");
  c->dispatchEvent(e);
  c->dispatchEvent(e);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"before", "a", "before", "a"}));
  EXPECT_TRUE(rt.log().contains("missing clip"));
}

TEST(EventDispatcher, HandlerOfAGoneOwnerIsDropped) {
  zt::TestRuntime rt;
  auto target = std::make_shared<Counter>();
  auto owner = std::make_shared<Counter>();
  target->addEventListener("x", owner.get(), &Counter::a);
  owner.reset();
  rt::Event e("x");
  target->dispatchEvent(e);  // must not touch the freed owner
  EXPECT_FALSE(target->hasEventListener("x"));
}

}  // namespace
