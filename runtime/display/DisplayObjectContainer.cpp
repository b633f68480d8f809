#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

// ADDED_TO_STAGE / REMOVED_FROM_STAGE to an object and its descendants, parents first. The
// children are taken before the parent's handlers run: a child they add was notified by its
// own addChild, so it is not notified twice.
void notifyStage(DisplayObject& o, const std::string& type) {
  std::vector<std::shared_ptr<DisplayObject>> snapshot;
  auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
  if (c) snapshot = c->children();
  Event e(type);
  o.dispatchEvent(e);
  if (!c) return;
  for (auto& child : snapshot)
    if (child->parent() == c) notifyStage(*child, type);
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::insertChild(std::shared_ptr<DisplayObject> child, std::size_t index) {
  index = std::min(index, children_.size());
  child->parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  if (stage()) notifyStage(*child, Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
  return addChildAt(std::move(child), static_cast<double>(children_.size()));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, double index) {
  if (!child) throw ScriptAbort("addChild of a null object to " + describe(*this));
  if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                              static_cast<DisplayObjectContainer*>(child.get())->contains(this)))
    throw ScriptAbort("cannot add " + describe(*child) + " inside itself");
  if (child->parent_) {
    DisplayObjectContainer* old = child->parent_;
    auto& list = old->children_;
    auto it = std::find(list.begin(), list.end(), child);
    std::size_t oldIndex = static_cast<std::size_t>(it - list.begin());
    if (old == this) {
      // A move within this container: no stage notifications.
      list.erase(it);
      auto at = clampToInt(index, 0, static_cast<int>(list.size()));
      std::size_t to = at ? static_cast<std::size_t>(*at) : oldIndex;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), child);
      return child;
    }
    old->removeChild(child);
  }
  auto at = clampToInt(index, 0, numChildren());
  insertChild(child, at ? static_cast<std::size_t>(*at) : children_.size());
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
  return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  if (!child) throw ScriptAbort("removeChild of a null object from " + describe(*this));
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == child; });
  if (it == children_.end())
    throw ScriptAbort(describe(*child) + " is not a child of " + describe(*this));
  std::shared_ptr<DisplayObject> keep = *it;
  bool wasOnStage = stage() != nullptr;
  if (wasOnStage) notifyStage(*keep, Event::REMOVED_FROM_STAGE);
  // A handler of the notification may have moved it already.
  it = std::find(children_.begin(), children_.end(), keep);
  if (it != children_.end()) {
    children_.erase(it);
    keep->parent_ = nullptr;
    childRemoved(*keep);
  }
  return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(double index) {
  auto c = getChildAt(index);
  if (!c)
    throw ScriptAbort("no child at index " + std::to_string(index) + " of " + describe(*this));
  return removeChild(c);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(double index) const {
  if (std::isnan(index) || index < 0 || index >= static_cast<double>(children_.size()))
    return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child,
                                           double index) {
  if (!child || child->parent_ != this)
    throw ScriptAbort("setChildIndex of an object that is not a child of " + describe(*this));
  addChildAt(child, index);
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const {
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

void DisplayObjectContainer::visitChildren(
    const std::function<void(const DisplayObject&)>& fn) const {
  for (const auto& c : children_) fn(*c);
}

}  // namespace rt
