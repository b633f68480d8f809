#include "runtime/events/EventDispatcher.h"

#include <algorithm>

#include "runtime/core/Script.h"

namespace rt {

namespace {
// Serials of registrations: they only order them, so one count serves every runtime.
std::uint64_t g_serial = 0;

// A listener call in progress keeps its entry: removing it then only marks it.
struct CallGuard {
  int& calls;
  explicit CallGuard(int& c) : calls(c) { ++calls; }
  ~CallGuard() { --calls; }
};
}  // namespace

Listener listener(const void* key, std::function<void(Event&)> fn) {
  Listener l;
  l.id.owner = key;
  l.call = std::move(fn);
  return l;
}

std::uint64_t EventDispatcher::lastSerial() {
  return g_serial;
}

std::uint64_t EventDispatcher::takeSerial() {
  return ++g_serial;
}

EventDispatcher::~EventDispatcher() {
  // An entry whose call is still running (a handler destroying its own dispatcher) is freed
  // when that call returns.
  for (auto& t : listeners_)
    for (auto& e : t.entries)
      if (e->calls > 0) {
        e->removed = true;
        e.release();
      }
}

EventDispatcher::TypeEntries* EventDispatcher::find(const std::string& type) {
  for (auto& t : listeners_)
    if (t.type == type) return &t;
  return nullptr;
}

const EventDispatcher::TypeEntries* EventDispatcher::find(const std::string& type) const {
  for (const auto& t : listeners_)
    if (t.type == type) return &t;
  return nullptr;
}

void EventDispatcher::addEventListener(const std::string& type, Listener l) {
  auto* t = find(type);
  if (!t) {
    listeners_.push_back({type, {}});
    t = &listeners_.back();
  }
  for (const auto& e : t->entries)
    if (e->listener.id == l.id) return;
  bool first = t->entries.empty();
  auto entry = std::make_unique<Entry>();
  entry->listener = std::move(l);
  entry->serial = takeSerial();
  t->entries.push_back(std::move(entry));
  if (first) listenersChanged(type, true);
}

void EventDispatcher::remove(TypeEntries& t, std::vector<std::unique_ptr<Entry>>::iterator it) {
  if ((*it)->calls > 0) {  // its call is running: freed when it returns
    (*it)->removed = true;
    it->release();
  }
  t.entries.erase(it);
  if (t.entries.empty()) listenersChanged(t.type, false);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& l) {
  auto* t = find(type);
  if (!t) return;
  auto it = std::find_if(t->entries.begin(), t->entries.end(),
                         [&](const auto& e) { return e->listener.id == l.id; });
  if (it == t->entries.end()) return;
  remove(*t, it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  const auto* t = find(type);
  return t && !t->entries.empty();
}

bool EventDispatcher::hasListener(const std::string& type, const Listener::Identity& id) const {
  const auto* t = find(type);
  if (!t) return false;
  return std::any_of(t->entries.begin(), t->entries.end(),
                     [&](const auto& e) { return e->listener.id == id; });
}

EventDispatcher::Entry* EventDispatcher::next(TypeEntries& t, std::uint64_t after,
                                              std::uint64_t last) {
  auto it = std::upper_bound(t.entries.begin(), t.entries.end(), after,
                             [](std::uint64_t s, const auto& e) { return s < e->serial; });
  if (it == t.entries.end() || (*it)->serial > last) return nullptr;
  return it->get();
}

void EventDispatcher::deliverHere(Event& event) {
  deliverUpTo(event, g_serial);
}

void EventDispatcher::deliverUpTo(Event& event, std::uint64_t lastSerial) {
  const std::string& type = event.type();
  TypeEntries* t = find(type);
  Entry* e = t ? next(*t, 0, lastSerial) : nullptr;
  if (!e) return;
  if (!event.target_) event.target_ = this;
  // Keep this object alive while its handlers run (a handler may drop the last reference).
  auto self = weak_from_this().lock();
  ScriptRunner& scripts = currentScripts();
  std::uint64_t done = 0;  // the serial of the last listener taken
  // Types are never dropped: the entry of this one moves only when a handler adds a type.
  std::size_t types = listeners_.size();
  auto following = [&]() -> Entry* {
    if (listeners_.size() != types) {
      t = find(type);
      types = listeners_.size();
    }
    return next(*t, done, lastSerial);
  };
  for (; e; e = following()) {
    done = e->serial;
    if (e->listener.ownerTracked && e->listener.ownerAlive.expired()) {
      removeEventListener(type, e->listener);
      continue;
    }
    event.currentTarget_ = this;
    bool freeAfter = false;
    {
      CallGuard running(e->calls);
      scripts.runNamed([&] { return type + " handler"; }, [&] { e->listener.call(event); });
      freeAfter = e->removed && e->calls == 1;
    }
    if (freeAfter) delete e;
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  if (!event.bubbles()) {
    if (event.propagationStopped() && !weak_from_this().expired()) return;
    deliverHere(event);
    return;
  }
  // The path is fixed before any handler runs, as handlers may move or remove objects. Most
  // paths are short: they live on the stack.
  constexpr std::size_t kShortPath = 16;
  std::array<std::shared_ptr<EventDispatcher>, kShortPath> shortPath;
  std::vector<std::shared_ptr<EventDispatcher>> longPath;
  std::size_t length = 0;
  auto add = [&](std::shared_ptr<EventDispatcher> p) {
    if (length < kShortPath) {
      shortPath[length] = std::move(p);
    } else {
      if (longPath.empty()) longPath.assign(shortPath.begin(), shortPath.end());
      longPath.push_back(std::move(p));
    }
    ++length;
  };
  if (auto self = weak_from_this().lock()) add(std::move(self));
  for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent())
    if (auto keep = p->weak_from_this().lock()) add(std::move(keep));
  if (length == 0) {  // not owned by a shared_ptr: deliver here only
    deliverHere(event);
    return;
  }
  for (std::size_t i = 0; i < length; ++i) {
    if (event.propagationStopped()) break;
    (length <= kShortPath ? shortPath[i] : longPath[i])->deliverHere(event);
  }
}

}  // namespace rt
