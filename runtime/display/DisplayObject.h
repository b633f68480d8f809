#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "runtime/core/ScriptAbort.h"
#include "runtime/display/Geometry.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class DisplayObject;
class DisplayObjectContainer;
class Stage;

// Visits children without allocating.
using ChildVisitor = FunctionRef<void(const DisplayObject&)>;

// The runtime's own kinds of display object, as bits of DisplayObject::kinds(). The tick's
// walk, the stage lookup, hit tests and drawing test them instead of paying for a dynamic_cast.
enum DisplayKind : unsigned char {
  kContainerKind = 1,  // DisplayObjectContainer and everything derived from it
  kClipKind = 2,       // MovieClip
  kStageKind = 4,      // Stage
  kButtonKind = 8,     // SimpleButton
  kTextKind = 16,      // TextField
  kBitmapKind = 32,    // Bitmap
};

// A node of the display list. Properties are doubles stored as written; a NaN written to a
// position, scale or rotation is ignored (debug log). Objects live in std::shared_ptr.
class DisplayObject : public EventDispatcher {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // Display objects made and not yet destroyed, in the whole process (a leak shows here even
  // when the objects are off every display list).
  static long liveCount();

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  // Degrees, in (-180, 180].
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setScaleX(double v);
  void setScaleY(double v);
  void setRotation(double v);
  void setAlpha(double v);
  void setVisible(bool v) { visible_ = v; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // The width and height of the content's bounds in the parent's coordinates. Setting one
  // scales the object so that its bounds get that size.
  double width() const;
  double height() const;
  void setWidth(double v);
  void setHeight(double v);

  DisplayObjectContainer* parent() const { return parent_; }
  // The stage and the main timeline while the object is on the stage, null otherwise. The stage
  // is kept up to date as objects join and leave it (constant time).
  Stage* stage() const { return stage_; }
  std::shared_ptr<DisplayObject> root() const;
  // Checked forms for scripts: throw ScriptAbort when null or not a T.
  template <class T>
  std::shared_ptr<T> rootAs() const;
  template <class T>
  std::shared_ptr<T> parentAs() const;

  // The last pointer position in this object's coordinates.
  double mouseX() const;
  double mouseY() const;

  // Whether the stage point lies in the shapes of this object and its descendants (shapeFlag)
  // or in their bounding box (no shapeFlag). Visibility and alpha do not matter.
  bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

  // From this object's coordinates to its parent's (kept until a property changes).
  const Matrix& localMatrix() const;
  // A point of the parent's coordinates in this object's, through the kept inverse of
  // localMatrix; false when the transform collapses (a zero scale).
  bool parentToLocal(Point parentPoint, Point& local) const;
  // From this object's coordinates to the stage's (through every ancestor).
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounds of the content (own shapes and descendants) under the transform `toTarget`.
  void addBounds(const Matrix& toTarget, Bounds& bounds) const;
  // Bounds of what the content inks, as the renderer skips what it does not draw: objects hidden,
  // used as masks or at no opacity, hit areas, shapes whose fill and outline both show nothing and
  // text fields without text; a bitmap counts by its pixels, a text field by its box. A mask's
  // clipping is not applied.
  void addInkBounds(const Matrix& toTarget, Bounds& bounds) const;
  // The same, leaving out the objects `leftOut` answers true for, with what they hold, as though
  // they were hidden (nothing is changed).
  void addInkBounds(const Matrix& toTarget, Bounds& bounds,
                    FunctionRef<bool(const DisplayObject&)> leftOut) const;

  // Calls fn with every shape the object shows now (its current frame), in its coordinates.
  virtual void visitShapes(ShapeVisitor fn) const {}
  // The shapes the pointer hits (a button's hit area); the shown shapes by default.
  virtual void visitInputShapes(ShapeVisitor fn) const { visitShapes(fn); }
  // Whether the object can be the target of pointer events (clips, sprites, text fields,
  // buttons, the stage; not shapes and bitmaps), and whether it wants to be.
  virtual bool isInteractive() const { return false; }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // Descendants in display order (containers override).
  virtual void visitChildren(ChildVisitor fn) const {}

  // The object whose shapes' bounds clip this one when drawn. An object used as a mask is
  // neither drawn nor hit by the pointer.
  std::shared_ptr<DisplayObject> mask() const { return mask_; }
  void setMask(std::shared_ptr<DisplayObject> mask);
  bool isMask() const { return maskUsers_ > 0; }

  // Which of the runtime's kinds this object is (DisplayKind bits).
  unsigned kinds() const { return kinds_; }
  // This object as one of the runtime's own classes (DisplayObjectContainer, MovieClip, Stage,
  // SimpleButton, TextField, Bitmap), or null when it is not one. Game classes are reached with
  // dynamic_pointer_cast (the checked lookups) as before.
  template <class T>
  T* as() {
    static_assert(std::is_same_v<typename T::KindClass, T>, "as<T> takes a runtime kind");
    return (kinds_ & T::kKind) ? static_cast<T*>(this) : nullptr;
  }
  template <class T>
  const T* as() const {
    static_assert(std::is_same_v<typename T::KindClass, T>, "as<T> takes a runtime kind");
    return (kinds_ & T::kKind) ? static_cast<const T*>(this) : nullptr;
  }

  EventDispatcher* bubbleParent() const override;
  // What kind of object this is, for log lines ("clip Foo_12", "text field").
  virtual std::string kindName() const { return "display object"; }

  std::shared_ptr<DisplayObject> self() {
    return std::static_pointer_cast<DisplayObject>(shared_from_this());
  }

 protected:
  // Constructors of the runtime's kinds add their bit.
  void addKind(DisplayKind kind) { kinds_ |= kind; }
  void listenersChanged(const std::string& type, bool nowHasListeners) override;
  bool hitsShapes(Point stagePoint, const Matrix& toStage) const;

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  bool acceptNumber(double v, const char* property) const;
  void addInk(const Matrix& toTarget, Bounds& bounds,
              const FunctionRef<bool(const DisplayObject&)>* leftOut) const;
  void transformChanged() { localValid_ = inverseValid_ = false; }

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  std::string name_;
  unsigned char kinds_ = 0;
  mutable bool localValid_ = false;
  mutable bool inverseValid_ = false;
  mutable bool invertible_ = false;
  mutable Matrix local_;
  mutable Matrix inverse_;
  DisplayObjectContainer* parent_ = nullptr;
  Stage* stage_ = nullptr;  // the top of the parent chain when it is a stage
  std::shared_ptr<DisplayObject> mask_;
  int maskUsers_ = 0;
  bool listensUnowned_ = false;  // registered for ENTER_FRAME before a shared_ptr held it
};

// Text of a display object for log lines: its name or its kind.
std::string describe(const DisplayObject& o);

template <class T>
std::shared_ptr<T> DisplayObject::rootAs() const {
  auto r = std::dynamic_pointer_cast<T>(root());
  if (!r) throw ScriptAbort("root of " + describe(*this) + " is null");
  return r;
}

}  // namespace rt
