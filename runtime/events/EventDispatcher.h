#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "runtime/events/Event.h"

namespace rt {

class EventDispatcher;

// A registered handler with a comparable identity: the owning object and the member function
// (or a caller-chosen key for free functions), so that registering the same handler again does
// nothing, as re-entered frame scripts rely on.
struct Listener {
  struct Identity {
    const void* owner = nullptr;
    std::type_index method = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const Identity&) const = default;
  };

  Identity id;
  // Held weakly when the owner is a dispatcher made by make_shared: a handler whose owner is
  // gone is dropped instead of called.
  std::weak_ptr<const void> ownerAlive;
  bool ownerTracked = false;
  std::function<void(Event&)> call;
};

namespace detail {
// The identity and owner tracking shared by every member-function listener. The identity is
// the object as the method's class sees it (`self`), so a handler registered through a derived
// pointer and looked up through another (the hub's slices) is the same handler.
template <class T, class C, class M>
Listener memberListener(T* owner, C* self, M method) {
  static_assert(sizeof(method) <= sizeof(Listener::Identity::bytes));
  Listener l;
  l.id.owner = self;
  l.id.method = typeid(method);
  std::memcpy(l.id.bytes.data(), &method, sizeof(method));
  if constexpr (std::is_base_of_v<EventDispatcher, T>) {
    auto weak = owner->weak_from_this();
    if (!weak.expired()) {
      l.ownerAlive = std::weak_ptr<const void>(weak.lock());
      l.ownerTracked = true;
    }
  }
  return l;
}
}  // namespace detail

// A member handler of the owner's class or of one of its bases (C).
template <class T, class C, class E>
requires std::is_base_of_v<C, T> Listener listener(T* owner, void (C::*method)(E&)) {
  static_assert(std::is_base_of_v<Event, E>);
  C* self = owner;
  Listener l = detail::memberListener(owner, self, method);
  l.call = [self, method](Event& e) {
    if constexpr (std::is_same_v<E, Event>) {
      (self->*method)(e);
    } else {
      (self->*method)(static_cast<E&>(e));
    }
  };
  return l;
}

template <class T, class C>
requires std::is_base_of_v<C, T> Listener listener(T* owner, void (C::*method)()) {
  C* self = owner;
  Listener l = detail::memberListener(owner, self, method);
  l.call = [self, method](Event&) { (self->*method)(); };
  return l;
}

// A free handler identified by `key` (any address the caller keeps stable).
Listener listener(const void* key, std::function<void(Event&)> fn);

// Dispatches events to listeners registered per type. Dispatch calls the listeners registered
// when it began, in registration order, skips a listener removed before its turn, and runs each
// call guarded by the failure model. Bubbling events go on to bubbleParent(). Nothing is copied
// per call: every registration has a serial number (rising over all dispatchers), and a
// dispatch calls those up to the serial in force when it began.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  void addEventListener(const std::string& type, Listener l);
  void removeEventListener(const std::string& type, const Listener& l);
  template <class T, class M>
  void addEventListener(const std::string& type, T* owner, M method) {
    addEventListener(type, listener(owner, method));
  }
  template <class T, class M>
  void removeEventListener(const std::string& type, T* owner, M method) {
    removeEventListener(type, listener(owner, method));
  }
  bool hasEventListener(const std::string& type) const;
  template <class T, class M>
  bool hasListener(const std::string& type, T* owner, M method) const {
    return hasListener(type, listener(owner, method).id);
  }
  bool hasListener(const std::string& type, const Listener::Identity& id) const;

  // Delivers to this object's listeners, then (when the event bubbles) to each bubbleParent().
  void dispatchEvent(Event& event);

  // Where a bubbling event goes next; display objects answer their parent.
  virtual EventDispatcher* bubbleParent() const { return nullptr; }

  // The serial of the latest registration (on any dispatcher), and a fresh one for a registry
  // that orders itself with the listeners (the player's enter-frame registry).
  static std::uint64_t lastSerial();
  static std::uint64_t takeSerial();
  // Delivers to this object's listeners of the event's type registered up to `lastSerial` and
  // still registered at their turn (the tick's enter-frame dispatch: listeners added after it
  // began wait for the next tick). No bubbling.
  void deliverUpTo(Event& event, std::uint64_t lastSerial);

 protected:
  // Called when the first or last listener of a type is added or removed (the enter-frame
  // registry of the player follows these).
  virtual void listenersChanged(const std::string& type, bool nowHasListeners) {}

 private:
  struct Entry {
    Listener listener;
    std::uint64_t serial = 0;  // registration order over all dispatchers
    int calls = 0;             // calls of it in progress
    bool removed = false;      // removed during a call: freed when its last call returns
  };
  struct TypeEntries {
    std::string type;
    std::vector<std::unique_ptr<Entry>> entries;  // in serial order
  };
  TypeEntries* find(const std::string& type);
  const TypeEntries* find(const std::string& type) const;
  // The first listener of `t` after serial `after` and up to `last`, or null.
  static Entry* next(TypeEntries& t, std::uint64_t after, std::uint64_t last);
  void remove(TypeEntries& t, std::vector<std::unique_ptr<Entry>>::iterator it);
  void deliverHere(Event& event);

  std::vector<TypeEntries> listeners_;
};

}  // namespace rt
