#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

// A display object with children in depth order (index 0 at the bottom).
class DisplayObjectContainer : public DisplayObject {
 public:
  using KindClass = DisplayObjectContainer;
  static constexpr DisplayKind kKind = kContainerKind;

  DisplayObjectContainer() { addKind(kContainerKind); }
  ~DisplayObjectContainer() override;

  // Adding a child that has a parent takes it from there first. Returns the child.
  std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
  // The index is clamped to 0..numChildren.
  std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, double index);
  // Removing an object that is not a child ends the script (ScriptAbort), as it did originally.
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(double index);

  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(double index) const;  // null when out of range
  int getChildIndex(const DisplayObject* child) const;            // -1 when not a child
  void setChildIndex(const std::shared_ptr<DisplayObject>& child, double index);
  bool contains(const DisplayObject* o) const;  // o is this or a descendant
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // The first child with that instance name, or null.
  std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
  // Checked lookup for scripts: the child of that name as a T, else ScriptAbort.
  template <class T = DisplayObject>
  std::shared_ptr<T> child(std::string_view name) const {
    auto c = std::dynamic_pointer_cast<T>(getChildByName(name));
    if (!c) throw ScriptAbort(describe(*this) + " has no child \"" + std::string(name) + "\"");
    return c;
  }

  // Volume and pan of the sounds its timeline starts, applied live to those playing.
  const SoundTransform& soundTransform() const { return *soundTransform_; }
  void setSoundTransform(const SoundTransform& t) { *soundTransform_ = t; }
  // The transform as the playing sounds hold it (it outlives the container).
  std::shared_ptr<const SoundTransform> soundTransformState() const { return soundTransform_; }

  bool isInteractive() const override { return true; }
  // When false, pointer hits on descendants target this container instead.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  void visitChildren(ChildVisitor fn) const override;

  // The children as they were when the walk began, for walks that run scripts on the way (the
  // tick's advance, stage notifications): the list is read in place and copied only when it
  // changes during the walk, so a removed child stays valid until the walk ends and an added
  // one is not visited. Hold entries by raw pointer: the copy keeps them alive, not the slot.
  // The container must outlive the walk (its parent's walk or list keeps it).
  class ChildWalk {
   public:
    explicit ChildWalk(DisplayObjectContainer& owner);
    ~ChildWalk();
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;

    std::size_t size() const { return list_->size(); }
    DisplayObject* operator[](std::size_t i) const { return (*list_)[i].get(); }

   private:
    friend class DisplayObjectContainer;
    DisplayObjectContainer* owner_;
    const std::vector<std::shared_ptr<DisplayObject>>* list_;
    std::vector<std::shared_ptr<DisplayObject>> copy_;
    ChildWalk* next_;  // the owner's other walks in progress
  };

 protected:
  // Inserts at an exact index without stage notifications of a move.
  void insertChild(std::shared_ptr<DisplayObject> child, std::size_t index);
  // Children that join at once (a timeline's frame entry), in one pass over the list: each
  // before the child at its index in the list as it was (the indexes rising; those of one index
  // in the order given; past the end is on top). No stage notification: see notifyAdded.
  using Insertion = std::pair<std::size_t, std::shared_ptr<DisplayObject>>;
  void insertChildren(std::vector<Insertion> insertions);
  // ADDED_TO_STAGE to a child and its descendants, parents first, when this is on a stage.
  void notifyAdded(DisplayObject& child);
  // Children that leave at once (a timeline's frame entry): each gets REMOVED_FROM_STAGE (when
  // this is on a stage), in the order given; then those still here leave the list in one pass.
  void removeChildren(const std::vector<std::shared_ptr<DisplayObject>>& leaving);
  // Called after a child left this container (timelines unbind names).
  virtual void childRemoved(DisplayObject& child) {}

 private:
  // Before the child list changes: walks in progress take their copy.
  void childrenWillChange();
  // Sets the stage of an object and its descendants (constant when it already has it).
  static void setStageOf(DisplayObject& o, Stage* stage);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  ChildWalk* walks_ = nullptr;
  bool mouseChildren_ = true;
  std::shared_ptr<SoundTransform> soundTransform_ = std::make_shared<SoundTransform>();
};

template <class T>
std::shared_ptr<T> DisplayObject::parentAs() const {
  std::shared_ptr<T> p;
  if (parent_) p = std::dynamic_pointer_cast<T>(parent_->self());
  if (!p) throw ScriptAbort("parent of " + describe(*this) + " is null or of another kind");
  return p;
}

// Sprite: a container without a timeline; its graphics draw under its children.
class Sprite : public DisplayObjectContainer {
 public:
  Graphics& graphics() { return graphics_; }
  void visitShapes(ShapeVisitor fn) const override { graphics_.visitShapes(fn); }

 private:
  Graphics graphics_;
};

}  // namespace rt
