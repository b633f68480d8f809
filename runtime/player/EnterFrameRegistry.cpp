#include "runtime/player/EnterFrameRegistry.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"

namespace rt {

void EnterFrameRegistry::clear() {
  auto entries = std::move(entries_);
  entries_.clear();
  at_.clear();
  waiting_.clear();
  blanks_ = 0;
  unownedCount_ = 0;
  entries.clear();
}

EnterFrameRegistry::Entry* EnterFrameRegistry::find(const DisplayObject* o) {
  auto it = at_.find(o);
  return it == at_.end() ? nullptr : &entries_[it->second];
}

void EnterFrameRegistry::add(std::shared_ptr<DisplayObject> held, DisplayObject* unowned) {
  const DisplayObject* o = held ? held.get() : unowned;
  at_.emplace(o, entries_.size());
  entries_.push_back({std::move(held), EventDispatcher::takeSerial(), unowned});
}

std::shared_ptr<DisplayObject> EnterFrameRegistry::leave(Entry& e) {
  at_.erase(e.get());
  if (e.unowned) --unownedCount_;  // its waiting record is passed over from now on
  e.unowned = nullptr;
  ++blanks_;
  return std::move(e.object);
}

void EnterFrameRegistry::compactIfSparse() {
  if (dispatching_ > 0 || blanks_ * 2 <= entries_.size()) return;
  std::size_t kept = 0;
  for (auto& e : entries_) {
    const DisplayObject* o = e.get();
    if (!o) continue;
    at_.find(o)->second = kept;
    if (&entries_[kept] != &e) entries_[kept] = std::move(e);
    ++kept;
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  blanks_ = 0;
}

void EnterFrameRegistry::changed(const std::shared_ptr<DisplayObject>& o, bool listening) {
  Entry* e = find(o.get());
  if (e && e->unowned) {
    e->object = o;
    e->unowned = nullptr;
    --unownedCount_;
  }
  if (listening) {
    if (!e) add(o, nullptr);
    return;
  }
  if (!e) return;
  auto released = leave(*e);
  compactIfSparse();
}

void EnterFrameRegistry::changedUnowned(DisplayObject* o, bool listening) {
  Entry* e = find(o);
  if (listening) {
    if (e) return;
    add(nullptr, o);
    waiting_.push_back({o, entries_.back().serial});
    ++unownedCount_;
    return;
  }
  if (!e) return;
  auto released = leave(*e);
  compactIfSparse();
}

void EnterFrameRegistry::adoptUnowned() {
  if (unownedCount_ == 0) {
    waiting_.clear();
    return;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < waiting_.size(); ++i) {
    const Waiting w = waiting_[i];
    Entry* e = find(w.object);
    if (!e || !e->unowned || e->serial != w.serial) continue;  // left, or held already
    auto held = w.object->weak_from_this().lock();
    if (!held) {
      waiting_[kept++] = w;
      continue;
    }
    e->object = std::static_pointer_cast<DisplayObject>(held);
    e->unowned = nullptr;
    --unownedCount_;
  }
  waiting_.resize(kept);
}

// Nothing is copied for the snapshot: registrations made during the dispatch (of objects and of
// listeners) carry later serials and wait for the next call; entries that leave become blanks,
// which stay in place until the dispatch ends. An object no shared_ptr holds yet is passed over.
void EnterFrameRegistry::dispatch() {
  adoptUnowned();
  const std::uint64_t last = EventDispatcher::lastSerial();
  struct Walking {
    EnterFrameRegistry& registry;
    explicit Walking(EnterFrameRegistry& r) : registry(r) { ++registry.dispatching_; }
    ~Walking() {
      --registry.dispatching_;
      registry.compactIfSparse();
    }
  } walking(*this);
  for (std::size_t i = 0; i < entries_.size() && entries_[i].serial <= last; ++i) {
    DisplayObject* o = entries_[i].object.get();
    if (!o) continue;
    Event event(Event::ENTER_FRAME);
    o->deliverUpTo(event, last);  // which keeps the object alive while it runs
  }
}

}  // namespace rt
