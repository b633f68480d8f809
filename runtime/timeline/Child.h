#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/timeline/MovieClip.h"

namespace rt {

// A placed child that a clip's scripts address by instance name, declared once as a member:
//
//   rt::Child<LinkButton> mc1{this, "mc1"};
//
// It is bound as MovieClip::bindChild binds: it holds the placed child of that name while the
// owner's timeline shows it (and it is a T), and is empty otherwise. Using it while it is empty
// (`*`, `->`) ends the script with rt::ScriptAbort and the message
//   <owner> has no child "<name>"
// (the owner as rt::describe writes it), as the runtime's checked lookup `child<T>(name)` does.
// `get()`, `shared()` and the test `if (child)` never throw. A Child neither copies nor moves:
// the binding keeps its address, so it lives as long as its owner (a member of the clip). T
// must be complete where the member is declared: include the child class's header.
template <class T>
class Child {
 public:
  // Unbound until bind(): for arrays of children (rt::Children).
  Child() = default;
  Child(MovieClip* owner, std::string name) { bind(owner, std::move(name)); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Binds this member to the placed child `name` of `owner` (once, from the owner's construction).
  void bind(MovieClip* owner, std::string name) {
    owner_ = owner;
    name_ = std::move(name);
    owner->bindChild(name_, child_);
  }

  // The child; absent, the script ends (rt::ScriptAbort).
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  // The child or null, never throwing.
  T* get() const { return child_.get(); }
  const std::shared_ptr<T>& shared() const { return child_; }
  explicit operator bool() const { return child_ != nullptr; }

  const std::string& name() const { return name_; }

 private:
  T* checked() const {
    if (!child_) {
      std::string owner = owner_ ? describe(*owner_) : std::string("an unbound clip");
      throw ScriptAbort(owner + " has no child \"" + name_ + "\"");
    }
    return child_.get();
  }

  const MovieClip* owner_ = nullptr;
  std::string name_;
  std::shared_ptr<T> child_;
};

// A numbered family of placed children, prefix + 1 .. prefix + N ("mc1".."mc11", "mc_1"..):
//
//   rt::Children<LinkButton, 11> mc{this, "mc"};   // mc[0] is "mc1"
//
// Each is a Child<T> with the same checks; indexes are 0-based (member n is [n - 1]).
template <class T, std::size_t N>
class Children {
 public:
  Children(MovieClip* owner, const std::string& prefix) {
    for (std::size_t i = 0; i < N; ++i) children_[i].bind(owner, prefix + std::to_string(i + 1));
  }

  Child<T>& operator[](std::size_t i) { return children_[i]; }
  const Child<T>& operator[](std::size_t i) const { return children_[i]; }
  static constexpr std::size_t size() { return N; }
  auto begin() { return children_.begin(); }
  auto end() { return children_.end(); }
  auto begin() const { return children_.begin(); }
  auto end() const { return children_.end(); }

 private:
  std::array<Child<T>, N> children_;
};

}  // namespace rt
