/*
 * Checks the event dispatcher's listener rules on small dispatcher subclasses whose handler
 * methods record each call. A handler registered twice runs once, and one removed during a
 * dispatch is skipped later in that dispatch. A handler throwing ScriptAbort is logged while the
 * handlers after it still run, and a handler whose owner is freed is dropped. A base-class handler
 * is one handler whichever pointer type registers it. Each test first creates a TestRuntime, whose
 * log receives the abort message.
 */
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
    // Removing b from inside a dispatch must stop b from running later in that same dispatch.
    removeEventListener("x", this, &Counter::b);
  }
  // aborts takes no Event parameter; addEventListener accepts such a method too, as the
  // registration below shows.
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
  // ScriptAbort ends only that handler: "before" is recorded, a still runs, and aborts stays
  // registered for the second dispatch.
  EXPECT_EQ(c->calls, (std::vector<std::string>{"before", "a", "before", "a"}));
  EXPECT_TRUE(rt.log().contains("missing clip"));
}

TEST(EventDispatcher, HandlerOfAGoneOwnerIsDropped) {
  zt::TestRuntime rt;
  auto target = std::make_shared<Counter>();
  auto owner = std::make_shared<Counter>();
  // owner, not target, is the object the handler is called on, so resetting owner frees it while
  // the listener still names it.
  target->addEventListener("x", owner.get(), &Counter::a);
  owner.reset();
  rt::Event e("x");
  target->dispatchEvent(e);  // must not touch the freed owner
  EXPECT_FALSE(target->hasEventListener("x"));
}

}  // namespace

namespace {

// A handler declared by a base class and registered on a derived object (the hub's slices).
struct Slice : rt::EventDispatcher {
  int calls = 0;
  void handler(rt::Event&) { ++calls; }
};
struct Whole : Slice {};

TEST(EventDispatcher, ABaseClassHandlerIsOneHandlerThroughEitherPointer) {
  zt::TestRuntime rt;
  auto whole = std::make_shared<Whole>();
  Slice* slice = whole.get();
  whole->addEventListener("x", slice, &Slice::handler);
  whole->addEventListener("x", whole.get(), &Whole::handler);  // the same handler again
  EXPECT_TRUE(whole->hasListener("x", whole.get(), &Whole::handler));
  EXPECT_TRUE(whole->hasListener("x", slice, &Slice::handler));
  rt::Event e("x");
  whole->dispatchEvent(e);
  // Both registrations name the same handler on the same object, so it runs once, and a single
  // removal through either type clears the listener.
  EXPECT_EQ(whole->calls, 1);
  whole->removeEventListener("x", whole.get(), &Slice::handler);
  EXPECT_FALSE(whole->hasEventListener("x"));
}

}  // namespace
