#include "runtime/events/EventDispatcher.h"

#include <algorithm>

#include "runtime/core/Script.h"

namespace rt {

Listener listener(const void* key, std::function<void(Event&)> fn) {
  Listener l;
  l.id.owner = key;
  l.call = std::move(fn);
  return l;
}

EventDispatcher::~EventDispatcher() {
  for (auto& t : listeners_)
    for (auto& e : t.entries) *e.live = false;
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
    if (e.listener.id == l.id) return;
  bool first = t->entries.empty();
  t->entries.push_back({std::move(l), std::make_shared<bool>(true)});
  if (first) listenersChanged(type, true);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& l) {
  auto* t = find(type);
  if (!t) return;
  auto it = std::find_if(t->entries.begin(), t->entries.end(),
                         [&](const Entry& e) { return e.listener.id == l.id; });
  if (it == t->entries.end()) return;
  *it->live = false;
  t->entries.erase(it);
  if (t->entries.empty()) listenersChanged(type, false);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  const auto* t = find(type);
  return t && !t->entries.empty();
}

bool EventDispatcher::hasListener(const std::string& type, const Listener::Identity& id) const {
  const auto* t = find(type);
  if (!t) return false;
  return std::any_of(t->entries.begin(), t->entries.end(),
                     [&](const Entry& e) { return e.listener.id == id; });
}

std::vector<EventDispatcher::Registration> EventDispatcher::snapshot(
    const std::string& type) const {
  const auto* t = find(type);
  return t ? t->entries : std::vector<Registration>{};
}

void EventDispatcher::deliverHere(Event& event) {
  auto* t = find(event.type());
  if (!t || t->entries.empty()) return;
  std::vector<Registration> now = t->entries;  // handlers may change the list
  deliverSnapshot(event, now);
}

void EventDispatcher::deliverSnapshot(Event& event, const std::vector<Registration>& snapshot) {
  if (snapshot.empty()) return;
  if (!event.target_) event.target_ = this;
  // Keep this object alive while its handlers run (a handler may drop the last reference).
  auto self = weak_from_this().lock();
  for (auto& e : snapshot) {
    if (!*e.live) continue;
    if (e.listener.ownerTracked && e.listener.ownerAlive.expired()) {
      removeEventListener(event.type(), e.listener);
      continue;
    }
    event.currentTarget_ = this;
    runScript(event.type() + " handler", [&] { e.listener.call(event); });
  }
}

void EventDispatcher::dispatchEvent(Event& event) {
  event.target_ = this;
  // The path is fixed before any handler runs, as handlers may move or remove objects.
  std::vector<std::shared_ptr<EventDispatcher>> path;
  if (auto self = weak_from_this().lock()) path.push_back(self);
  if (event.bubbles()) {
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent())
      if (auto keep = p->weak_from_this().lock()) path.push_back(keep);
  }
  if (path.empty()) {  // not owned by a shared_ptr: deliver here only
    deliverHere(event);
    return;
  }
  for (auto& p : path) {
    if (event.propagationStopped()) break;
    p->deliverHere(event);
  }
}

}  // namespace rt
