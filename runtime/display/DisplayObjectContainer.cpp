/*
 * Keeps each container's ordered child list in step with every child's parent and stage links, and
 * sends ADDED_TO_STAGE and REMOVED_FROM_STAGE through whole subtrees as they join or leave a
 * container on a stage. Walks over the children link themselves into a list on the container, and
 * every change to the list calls childrenWillChange first so that walks in progress move to a
 * private copy. Removals notify before the list changes and then check parent_ again, because
 * handlers may have moved the child meanwhile. Additions set the parent and the stage before
 * inserting and notify afterwards.
 */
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
  // An object without children gets the event with no walk.
  auto* c = o.as<DisplayObjectContainer>();
  if (!c) {
    Event e(type);
    o.dispatchEvent(e);
    return;
  }
  DisplayObjectContainer::ChildWalk children(*c);
  Event e(type);
  o.dispatchEvent(e);
  for (std::size_t i = 0; i < children.size(); ++i) {
    DisplayObject* child = children[i];
    // A child that a handler moved to another container no longer has c as its parent and is
    // skipped here.
    if (child->parent() == c) notifyStage(*child, type);
  }
}

}  // namespace

DisplayObjectContainer::ChildWalk::ChildWalk(DisplayObjectContainer& owner)
    : owner_(&owner), list_(&owner.children_), next_(owner.walks_) {
  // The walk goes to the head of the owner's list, so nested walks over the same container stack
  // up.
  owner.walks_ = this;
}

DisplayObjectContainer::ChildWalk::~ChildWalk() {
  // owner_ is null once the container was destroyed during the walk, and its list no longer
  // exists.
  if (!owner_) return;
  // The walk is unlinked wherever it sits, so walks may end in any order.
  for (ChildWalk** w = &owner_->walks_; *w; w = &(*w)->next_) {
    if (*w != this) continue;
    *w = next_;
    break;
  }
}

void DisplayObjectContainer::childrenWillChange() {
  for (ChildWalk* w = walks_; w; w = w->next_) {
    // A walk that is already on its copy keeps that first snapshot, so later changes never replace
    // it with a newer list.
    if (w->list_ != &children_) continue;
    // The copied shared_ptrs keep removed children alive until the walk ends.
    w->copy_ = children_;
    w->list_ = &w->copy_;
  }
}

void DisplayObjectContainer::setStageOf(DisplayObject& o, Stage* stage) {
  if (o.stage_ == stage) return;  // the subtree has it already
  o.stage_ = stage;
  if (auto* c = o.as<DisplayObjectContainer>())
    for (auto& child : c->children_) setStageOf(*child, stage);
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // Walks in progress get their copy so they can finish over live children; clearing owner_ stops
  // their destructors from touching this container.
  childrenWillChange();
  for (ChildWalk* w = walks_; w; w = w->next_) w->owner_ = nullptr;
  for (auto& c : children_) {
    c->parent_ = nullptr;
    setStageOf(*c, nullptr);
  }
}

void DisplayObjectContainer::insertChild(std::shared_ptr<DisplayObject> child, std::size_t index) {
  // An index past the end appends: index 7 on 3 children inserts at 3.
  index = std::min(index, children_.size());
  childrenWillChange();
  child->parent_ = this;
  // The stage is set on the whole subtree before ADDED_TO_STAGE, so handlers already see stage().
  setStageOf(*child, stage());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  if (stage()) notifyStage(*child, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::insertChildren(std::vector<Insertion> insertions) {
  if (insertions.empty()) return;
  childrenWillChange();
  // Merged from the top down in place: the children below the lowest index do not move.
  const std::size_t before = children_.size();
  // The new slots at the top start null; each move and each insertion lowers `to`, so `to` ends
  // equal to `from` and no null slot remains. Example: [A,B,C] with (1,X),(1,Y),(5,Z): Z clamps to
  // 3 and lands at 5; Y moves C and B up and lands at 2; X lands at 1, giving [A,X,Y,B,C,Z].
  children_.resize(before + insertions.size());
  std::size_t from = before, to = children_.size();
  for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
    const std::size_t index = std::min(it->first, before);
    while (from > index) children_[--to] = std::move(children_[--from]);
    DisplayObject& child = *it->second;
    child.parent_ = this;
    setStageOf(child, stage());
    children_[--to] = std::move(it->second);
  }
}

void DisplayObjectContainer::notifyAdded(DisplayObject& child) {
  if (stage()) notifyStage(child, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::removeChildren(
    const std::vector<std::shared_ptr<DisplayObject>>& leaving) {
  if (leaving.empty()) return;
  // Each child is notified while it is still in the list, in the order given.
  for (const auto& child : leaving)
    if (child->parent_ == this && stage()) notifyStage(*child, Event::REMOVED_FROM_STAGE);
  // Handlers of the notifications may have moved some already.
  std::vector<const DisplayObject*> gone;
  for (const auto& child : leaving)
    if (child->parent_ == this) gone.push_back(child.get());
  if (gone.empty()) return;
  // Sorted so that the erase below finds each child by binary search in one pass.
  std::sort(gone.begin(), gone.end());
  childrenWillChange();
  std::erase_if(children_, [&](const std::shared_ptr<DisplayObject>& c) {
    return std::binary_search(gone.begin(), gone.end(), c.get());
  });
  // Walking `leaving` rather than `gone` calls childRemoved in the order given; once parent_ is
  // cleared, a repeated entry is skipped.
  for (const auto& child : leaving) {
    if (child->parent_ != this) continue;
    child->parent_ = nullptr;
    setStageOf(*child, nullptr);
    childRemoved(*child);
  }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
  // Appends on top.
  return addChildAt(std::move(child), static_cast<double>(children_.size()));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, double index) {
  if (!child) throw ScriptAbort("addChild of a null object to " + describe(*this));
  auto* childContainer = child->as<DisplayObjectContainer>();
  // contains climbs from this through its parents, so this test also refuses to add an ancestor of
  // this, which would make a cycle.
  if (child.get() == this || (childContainer && childContainer->contains(this)))
    throw ScriptAbort("cannot add " + describe(*child) + " inside itself");
  if (child->parent_) {
    DisplayObjectContainer* old = child->parent_;
    auto& list = old->children_;
    auto it = std::find(list.begin(), list.end(), child);
    std::size_t oldIndex = static_cast<std::size_t>(it - list.begin());
    if (old == this) {
      // A move within this container: no stage notifications.
      childrenWillChange();
      list.erase(it);
      // The clamp uses the list without the child: moving A of [A,B,C] to 3 clamps to 2 and gives
      // [B,C,A]. When clampToInt gives no value, the child goes back to its old index.
      auto at = clampToInt(index, 0, static_cast<int>(list.size()));
      std::size_t to = at ? static_cast<std::size_t>(*at) : oldIndex;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), child);
      return child;
    }
    // Leaving the old parent sends REMOVED_FROM_STAGE when that parent is on a stage; insertChild
    // then sends ADDED_TO_STAGE.
    old->removeChild(child);
  }
  auto at = clampToInt(index, 0, numChildren());
  // When the clamp gives no value, the child goes on top.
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
  // The strong reference keeps the child alive through the erase and through handlers that drop
  // it.
  std::shared_ptr<DisplayObject> keep = *it;
  bool wasOnStage = stage() != nullptr;
  if (wasOnStage) notifyStage(*keep, Event::REMOVED_FROM_STAGE);
  // A handler of the notification may have moved it already.
  it = std::find(children_.begin(), children_.end(), keep);
  if (it != children_.end()) {
    childrenWillChange();
    children_.erase(it);
    keep->parent_ = nullptr;
    setStageOf(*keep, nullptr);
    childRemoved(*keep);
  }
  // The child is returned even when a handler moved it elsewhere.
  return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(double index) {
  auto c = getChildAt(index);
  if (!c)
    throw ScriptAbort("no child at index " + std::to_string(index) + " of " + describe(*this));
  return removeChild(c);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(double index) const {
  // NaN fails every comparison, so it is tested on its own; a fractional index truncates, so 1.7
  // reads slot 1.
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
  // The child is already here, so this takes addChildAt's move branch, which sends no stage
  // events.
  addChildAt(child, index);
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const {
  // Climbs o's parent chain, so this counts as containing itself.
  for (; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

void DisplayObjectContainer::visitChildren(ChildVisitor fn) const {
  for (const auto& c : children_) fn(*c);
}

}  // namespace rt
