#include "runtime/player/PointerInput.h"

#include <algorithm>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/player/Player.h"

namespace rt {

namespace {

struct Hit {
  bool hit = false;
  std::shared_ptr<DisplayObject> target;  // null: hit, but an ancestor decides
};

bool canTarget(const DisplayObject& o) {
  if (!o.isInteractive() || !o.mouseEnabled()) return false;
  if (auto* b = o.as<SimpleButton>()) return b->enabled();
  return true;
}

// Topmost first; invisible objects neither take nor block the pointer. `local` is the pointer
// in o's coordinates: each level maps it through its child's kept inverse transform, and an
// object whose transform collapses is hit nowhere, nor are its descendants.
Hit hitAt(DisplayObject& o, Point local) {
  // No script runs during a hit test: the child list is read in place.
  if (auto* c = o.as<DisplayObjectContainer>()) {
    const auto& children = c->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      DisplayObject& child = **it;
      Point inChild;
      if (!child.visible() || child.isMask() || !child.parentToLocal(local, inChild)) continue;
      Hit h = hitAt(child, inChild);
      if (!h.hit) continue;
      if (h.target && c->mouseChildren()) return h;
      return {true, canTarget(o) ? o.self() : nullptr};
    }
  }
  bool inside = false;
  o.visitInputShapes([&](const ShapeDesc& s) { inside = inside || shapeContains(s, local); });
  if (!inside) return {};
  return {true, canTarget(o) ? o.self() : nullptr};
}

}  // namespace

std::shared_ptr<DisplayObject> PointerInput::targetAt(Point p) const {
  auto stage = player_.stage();
  Point local;
  if (!stage->visible() || !stage->parentToLocal(p, local)) return nullptr;
  Hit h = hitAt(*stage, local);
  if (h.target == stage) return nullptr;
  return h.target;
}

void PointerInput::place(double x, double y) {
  player_.setPointer(x, y);
}

void PointerInput::dispatchMouse(const std::shared_ptr<DisplayObject>& target,
                                 const std::string& type, bool bubbles) {
  Point stagePoint = player_.pointerPosition();
  Point local = target->globalToLocal(stagePoint);
  MouseEvent e(type, bubbles, stagePoint.x, stagePoint.y, local.x, local.y);
  e.buttonDown = pressed_;
  target->dispatchEvent(e);
}

void PointerInput::updateRollOver(const std::shared_ptr<DisplayObject>& target) {
  // The target and its ancestors below the stage, outermost first, and the chain before, in
  // the kept lists (a handler below that moves the pointer again starts lists of its own).
  std::vector<std::shared_ptr<DisplayObject>> now, before;
  now.swap(now_);
  before.swap(before_);
  for (DisplayObject* o = target.get(); o && o->parent(); o = o->parent()) now.push_back(o->self());
  std::reverse(now.begin(), now.end());
  for (auto& w : overChain_)
    if (auto o = w.lock()) before.push_back(std::move(o));
  auto contains = [](const auto& list, const std::shared_ptr<DisplayObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  overChain_.assign(now.begin(), now.end());
  // Left: innermost first; entered: outermost first.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    if (contains(now, *it)) continue;
    if (auto* b = (*it)->as<SimpleButton>()) b->setState(SimpleButton::State::up);
    dispatchMouse(*it, MouseEvent::ROLL_OUT, false);
  }
  for (auto& o : now) {
    if (contains(before, o)) continue;
    dispatchMouse(o, MouseEvent::ROLL_OVER, false);
  }
  for (auto& o : now) {
    if (auto* b = o->as<SimpleButton>())
      b->setState(pressed_ && downTarget_.lock() == o ? SimpleButton::State::down
                                                      : SimpleButton::State::over);
  }
  now.clear();
  before.clear();
  now_.swap(now);
  before_.swap(before);
}

void PointerInput::down(double x, double y) {
  place(x, y);
  pressed_ = true;
  auto target = targetAt({x, y});
  downTarget_ = target;
  updateRollOver(target);
  if (!target) target = player_.mainTimelineObject();
  if (!target) return;
  dispatchMouse(target, MouseEvent::MOUSE_DOWN, true);
}

void PointerInput::move(double x, double y) {
  place(x, y);
  auto target = targetAt({x, y});
  updateRollOver(target);
  if (!target) target = player_.mainTimelineObject();
  if (!target) target = player_.stage();
  dispatchMouse(target, MouseEvent::MOUSE_MOVE, true);
}

void PointerInput::up(double x, double y) {
  place(x, y);
  pressed_ = false;
  auto target = targetAt({x, y});
  auto downOn = downTarget_.lock();
  downTarget_.reset();
  updateRollOver(target);
  bool click = target == downOn;
  if (!target) target = player_.mainTimelineObject();
  if (!target) return;
  dispatchMouse(target, MouseEvent::MOUSE_UP, true);
  // The same target under down and up (over empty stage both times: the main timeline).
  if (click && target->stage()) dispatchMouse(target, MouseEvent::CLICK, true);
}

void PointerInput::keyDown(double keyCode) {
  auto stage = player_.stage();
  std::shared_ptr<DisplayObject> target = stage->focus();
  if (!target || target->stage() != stage.get()) target = stage;
  KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode);
  target->dispatchEvent(e);
}

}  // namespace rt
