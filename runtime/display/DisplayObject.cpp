/*
 * Implements the display-object node: NaN-guarded setters, a cached local matrix and its inverse,
 * coordinate conversion through the parent chain, bounds, ink bounds and hit tests, plus mask and
 * ENTER_FRAME bookkeeping. Setters clear both caches through transformChanged, and localMatrix and
 * parentToLocal rebuild them lazily. Bounds and hit tests recurse through visitShapes and
 * visitChildren, composing each child's local matrix onto the transform passed down.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/player/Player.h"

namespace rt {

namespace {
std::atomic<long> liveDisplayObjects{0};
}  // namespace

DisplayObject::DisplayObject() {
  liveDisplayObjects.fetch_add(1, std::memory_order_relaxed);
}

long DisplayObject::liveCount() {
  return liveDisplayObjects.load(std::memory_order_relaxed);
}

DisplayObject::~DisplayObject() {
  liveDisplayObjects.fetch_sub(1, std::memory_order_relaxed);
  // Keeps the mask's user count in step with setMask once this user is gone.
  if (mask_) --mask_->maskUsers_;
  // An object registered before it was owned is unregistered by raw pointer, the same way it was
  // registered.
  if (listensUnowned_)
    if (Player* player = Player::currentOrNull())
      player->enterFrameListenersChangedUnowned(this, false);
}

std::string describe(const DisplayObject& o) {
  std::string kind = o.kindName();
  if (o.name().empty()) return kind;
  return kind + " \"" + o.name() + "\"";
}

bool DisplayObject::acceptNumber(double v, const char* property) const {
  if (!std::isnan(v)) return true;
  // Without a runtime the NaN is still refused, only not logged.
  if (Runtime::exists())
    debugLog(std::string("ignored NaN written to ") + property + " of " + describe(*this));
  return false;
}

void DisplayObject::setX(double v) {
  if (!acceptNumber(v, "x")) return;
  x_ = v;
  transformChanged();
}
void DisplayObject::setY(double v) {
  if (!acceptNumber(v, "y")) return;
  y_ = v;
  transformChanged();
}
void DisplayObject::setScaleX(double v) {
  if (!acceptNumber(v, "scaleX")) return;
  scaleX_ = v;
  transformChanged();
}
void DisplayObject::setScaleY(double v) {
  if (!acceptNumber(v, "scaleY")) return;
  scaleY_ = v;
  transformChanged();
}
void DisplayObject::setRotation(double v) {
  // fmod keeps the sign of v, and the two steps below map the result into (-180, 180]: 540 gives
  // 180, -190 gives 170, 190 gives -170.
  double r = std::fmod(v, 360.0);  // NaN for NaN and the infinities
  if (!acceptNumber(r, "rotation")) return;
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  rotation_ = r;
  transformChanged();
}
void DisplayObject::setAlpha(double v) {
  if (acceptNumber(v, "alpha")) alpha_ = v;
}

double DisplayObject::width() const {
  Bounds b;
  addBounds(localMatrix(), b);
  return b.width();
}

double DisplayObject::height() const {
  Bounds b;
  addBounds(localMatrix(), b);
  return b.height();
}

void DisplayObject::setWidth(double v) {
  if (!acceptNumber(v, "width")) return;
  double now = width();
  // Scales in proportion to the current width; for example, width 50 at scaleX 2 set to 100 gives
  // scaleX 4.
  if (now != 0) {
    setScaleX(scaleX_ * v / now);
    return;
  }
  // A zero width, as at scaleX 0, is recomputed from the bounds under Matrix{}; content with no
  // width at all is left unchanged.
  Bounds own;
  addBounds(Matrix{}, own);
  if (own.width() != 0) setScaleX(v / own.width());
}

void DisplayObject::setHeight(double v) {
  if (!acceptNumber(v, "height")) return;
  double now = height();
  if (now != 0) {
    setScaleY(scaleY_ * v / now);
    return;
  }
  Bounds own;
  addBounds(Matrix{}, own);
  if (own.height() != 0) setScaleY(v / own.height());
}

std::shared_ptr<DisplayObject> DisplayObject::root() const {
  Stage* s = stage();
  // The root is the stage's main timeline, so an object off the stage has no root even inside a
  // clip tree.
  return s ? s->mainTimeline() : nullptr;
}

double DisplayObject::mouseX() const {
  return globalToLocal(Player::pointer()).x;
}

double DisplayObject::mouseY() const {
  return globalToLocal(Player::pointer()).y;
}

const Matrix& DisplayObject::localMatrix() const {
  // Rebuilt only after a setter cleared localValid_; the mutable cache lets const readers fill it.
  if (!localValid_) {
    local_ = Matrix::fromProperties(x_, y_, scaleX_, scaleY_, rotation_);
    localValid_ = true;
  }
  return local_;
}

bool DisplayObject::parentToLocal(Point parentPoint, Point& local) const {
  if (!inverseValid_) {
    // The result of inverting is cached too, failure included, so a zero scale is not retried
    // until a property changes.
    invertible_ = localMatrix().invert(inverse_);
    inverseValid_ = true;
  }
  if (!invertible_) return false;
  local = inverse_.apply(parentPoint);
  return true;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  // Each ancestor's matrix is applied after the accumulated one, up to the top of the parent
  // chain.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix().after(m);
  return m;
}

Point DisplayObject::localToGlobal(Point p) const {
  return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
  Matrix inv;
  // A zero scale anywhere up the chain has no inverse, and the point then maps to the origin.
  if (!concatenatedMatrix().invert(inv)) return {0, 0};
  return inv.apply(p);
}

void DisplayObject::addBounds(const Matrix& toTarget, Bounds& bounds) const {
  visitShapes([&](const ShapeDesc& s) { addShapeBounds(s, toTarget, bounds); });
  visitChildren(
      [&](const DisplayObject& c) { c.addBounds(toTarget.after(c.localMatrix()), bounds); });
}

void DisplayObject::addInkBounds(const Matrix& toTarget, Bounds& bounds) const {
  addInk(toTarget, bounds, nullptr);
}

void DisplayObject::addInkBounds(const Matrix& toTarget, Bounds& bounds,
                                 FunctionRef<bool(const DisplayObject&)> leftOut) const {
  addInk(toTarget, bounds, &leftOut);
}

void DisplayObject::addInk(const Matrix& toTarget, Bounds& bounds,
                           const FunctionRef<bool(const DisplayObject&)>* leftOut) const {
  // An object that is hidden, used as a mask, at alpha 0 or below, or left out adds nothing, and
  // neither do its descendants.
  if (!visible() || isMask() || !(alpha() > 0) || (leftOut && (*leftOut)(*this))) return;
  // A bitmap's and a text field's box is a hit area standing for what they draw in it.
  bool inksBox = false;
  if (auto* text = as<TextField>()) {
    // A text field counts when its plain text or any of its runs holds characters.
    inksBox =
        !text->text().empty() || std::any_of(text->runs().begin(), text->runs().end(),
                                             [](const TextRun& run) { return !run.text.empty(); });
  } else if (auto* bitmap = as<Bitmap>()) {
    inksBox = bitmap->bitmapData() != nullptr;
  }
  visitShapes([&](const ShapeDesc& s) {
    // A shape inks when a bitmap or text box stands for it, or when it is not a hit area and shows
    // a fill or a visible outline.
    bool inks = inksBox || (!s.hitOnly &&
                            ((s.fill && s.alpha > 0) || (s.strokeWidth > 0 && s.strokeAlpha > 0)));
    if (inks) addShapeBounds(s, toTarget, bounds);
  });
  visitChildren(
      [&](const DisplayObject& c) { c.addInk(toTarget.after(c.localMatrix()), bounds, leftOut); });
}

bool DisplayObject::hitsShapes(Point stagePoint, const Matrix& toStage) const {
  Matrix inv;
  // Own shapes are tested only under an invertible transform; children are still tried under their
  // composed transforms.
  if (toStage.invert(inv)) {
    Point local = inv.apply(stagePoint);
    bool hit = false;
    visitShapes([&](const ShapeDesc& s) { hit = hit || shapeContains(s, local); });
    if (hit) return true;
  }
  bool hit = false;
  visitChildren([&](const DisplayObject& c) {
    hit = hit || c.hitsShapes(stagePoint, toStage.after(c.localMatrix()));
  });
  return hit;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
  if (std::isnan(stageX) || std::isnan(stageY)) return false;
  Matrix toStage = concatenatedMatrix();
  if (shapeFlag) return hitsShapes({stageX, stageY}, toStage);
  Bounds b;
  addBounds(toStage, b);
  return b.contains(stageX, stageY);
}

EventDispatcher* DisplayObject::bubbleParent() const {
  return parent_;
}

void DisplayObject::listenersChanged(const std::string& type, bool nowHasListeners) {
  if (type != Event::ENTER_FRAME) return;
  Player* player = Player::currentOrNull();
  if (!player) return;
  // weak_from_this locks to null until a shared_ptr owns the object.
  auto me = weak_from_this().lock();
  if (!me) {
    // In a constructor: no shared_ptr holds this object yet.
    listensUnowned_ = nowHasListeners;
    player->enterFrameListenersChangedUnowned(this, nowHasListeners);
    return;
  }
  // Once the object is owned, registration goes by shared_ptr, so the destructor no longer
  // unregisters it by pointer.
  listensUnowned_ = false;
  player->enterFrameListenersChanged(std::static_pointer_cast<DisplayObject>(me), nowHasListeners);
}

}  // namespace rt

namespace rt {

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  // The old mask loses a user before the new one gains it, so setting the same mask again leaves
  // its count unchanged.
  if (mask_) --mask_->maskUsers_;
  mask_ = std::move(mask);
  if (mask_) ++mask_->maskUsers_;
}

}  // namespace rt
