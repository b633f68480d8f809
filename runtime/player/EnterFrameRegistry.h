#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

class DisplayObject;

// Every object with an ENTER_FRAME listener, on the stage or not, in the order it registered
// (by serial), held alive while it listens. An object that registered from its constructor waits
// unheld until a shared_ptr owns it, keeping its place. Registering, leaving and adopting take
// constant time (amortised), so many listening clips start in time linear in their number: an
// index finds an object's entry, entries that left stay as blanks until they are half the list,
// and the unheld entries are listed apart.
class EnterFrameRegistry {
 public:
  EnterFrameRegistry() = default;
  EnterFrameRegistry(const EnterFrameRegistry&) = delete;
  EnterFrameRegistry& operator=(const EnterFrameRegistry&) = delete;
  ~EnterFrameRegistry() { clear(); }

  // The object started (`listening`) or stopped having ENTER_FRAME listeners.
  void changed(const std::shared_ptr<DisplayObject>& o, bool listening);
  // The same for an object no shared_ptr holds (in its constructor or destructor).
  void changedUnowned(DisplayObject* o, bool listening);
  // Holds every waiting object that a shared_ptr owns by now.
  void adoptUnowned();
  // ENTER_FRAME to every held object registered before the call, with the listeners it has
  // then, in registration order; an object that leaves before its turn is skipped.
  void dispatch();
  // Lets every object go (they may leave again from their destructors: nothing is found).
  void clear();
  std::size_t size() const { return entries_.size() - blanks_; }

 private:
  struct Entry {
    std::shared_ptr<DisplayObject> object;
    std::uint64_t serial = 0;          // when it registered, in the listeners' serial order
    DisplayObject* unowned = nullptr;  // set while no shared_ptr holds the object
    DisplayObject* get() const { return object ? object.get() : unowned; }
  };
  // An unheld entry by its object and serial: once that entry left, another object may
  // register at the same address.
  struct Waiting {
    DisplayObject* object;
    std::uint64_t serial;
  };

  Entry* find(const DisplayObject* o);
  void add(std::shared_ptr<DisplayObject> held, DisplayObject* unowned);
  // Blanks the entry; the caller lets the object go once the registry is in order again.
  std::shared_ptr<DisplayObject> leave(Entry& e);
  void compactIfSparse();

  std::vector<Entry> entries_;                                // in serial order, with blanks
  std::unordered_map<const DisplayObject*, std::size_t> at_;  // each registered object's entry
  std::size_t blanks_ = 0;
  std::vector<Waiting> waiting_;  // may also name entries that left or were held since
  std::size_t unownedCount_ = 0;
  int dispatching_ = 0;  // entries do not move while a dispatch walks them
};

}  // namespace rt
