/*
 * Base widget behaviour: the sprite lays itself out and aligns when it reaches the stage, realigns
 * on each resize of what it aligned to, and on leaving the stage drops its listeners and children.
 * Position comes from alignTo, which measures the stage or a widget and stores the alignment and
 * target that resize reuses.
 */
#include "analytics/debug/UISprite.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace wa::debug {

UISprite::UISprite(std::shared_ptr<rt::DisplayObject> target) {
  if (target) {
    alignTarget = target;
    // The flag tells a target that is gone apart from having none.
    hasAlignTarget_ = true;
  }
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &UISprite::_onAddedToStage);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &UISprite::_onRemovedFromStage);
}

unsigned UISprite::forcedWidth() const {
  // The current size is clamped at 0 and truncated, e.g. 12.7 gives 12.
  if (_forcedWidth != 0) return _forcedWidth;
  return static_cast<unsigned>(std::max(0.0, width()));
}

unsigned UISprite::forcedHeight() const {
  if (_forcedHeight != 0) return _forcedHeight;
  return static_cast<unsigned>(std::max(0.0, height()));
}

void UISprite::_onAddedToStage(rt::Event& event) {
  // Events from children are ignored.
  if (event.target() != this) return;
  layout();
  resize();
}

void UISprite::_onRemovedFromStage(rt::Event& event) {
  if (event.target() != this) return;
  removeEventListener(rt::Event::ADDED_TO_STAGE, this, &UISprite::_onAddedToStage);
  removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, &UISprite::_onRemovedFromStage);
  dispose();
}

void UISprite::dispose() {
  while (numChildren() > 0) removeChildAt(0);
}

void UISprite::resize() {
  if (alignement_ == &Align::none) return;
  std::shared_ptr<rt::DisplayObject> target = alignTarget.lock();
  // With no stored target, null is passed and alignTo falls back to the parent.
  if (hasAlignTarget_ && !target) return;  // the target is gone
  alignTo(*alignement_, target.get());
}

void UISprite::onResize(rt::Event&) {
  resize();
}

void UISprite::alignTo(const Align& alignment, rt::DisplayObject* target) {
  if (!target) target = parent();
  if (!target) return;
  double W = 0, H = 0;
  if (auto* stage = dynamic_cast<rt::Stage*>(target)) {
    if (stage != this->stage()) return;
    W = stage->stageWidth();
    H = stage->stageHeight();
  } else if (auto* sprite = dynamic_cast<UISprite*>(target)) {
    W = sprite->forcedWidth();
    H = sprite->forcedHeight();
  } else {
    throw std::invalid_argument("cannot align to " + rt::describe(*target) +
                                ": not the stage nor a widget");
  }
  // E.g. top on an 800-wide stage with a 200-wide sprite gives x = 400 - 100 = 300 and y = the top
  // margin.
  double w = forcedWidth(), h = forcedHeight();
  const Margin& m = margin;
  // Corner codes are sums of their sides, e.g. topLeft 33 = left 32 + top 1; other values leave
  // the position unchanged.
  switch (alignment.valueOf()) {
    case 1:  // top
      setX(W / 2 - w / 2), setY(m.top);
      break;
    case 2:  // bottom
      setX(W / 2 - w / 2), setY(H - h - m.bottom);
      break;
    case 32:  // left
      setX(m.left), setY(H / 2 - h / 2);
      break;
    case 16:  // right
      setX(W - w - m.right), setY(H / 2 - h / 2);
      break;
    case 256:  // center
      setX(W / 2 - w / 2), setY(H / 2 - h / 2);
      break;
    case 33:  // topLeft
      setX(m.left), setY(m.top);
      break;
    case 17:  // topRight
      setX(W - w - m.right), setY(m.top);
      break;
    case 34:  // bottomLeft
      setX(m.left), setY(H - h - m.bottom);
      break;
    case 18:  // bottomRight
      setX(W - w - m.right), setY(H - h - m.bottom);
      break;
    default:
      break;
  }
  // Subscribes once, to the first target aligned to with a real alignment.
  if (!listenResize && &alignment != &Align::none) {
    target->addEventListener(rt::Event::RESIZE, this, &UISprite::onResize);
    listenResize = true;
  }
  alignement_ = &alignment;
  // The parent is not stored, so resize follows whatever the parent is then.
  if (target == parent() && !hasAlignTarget_) return;  // the parent stays the default
  alignTarget = target->self();
  hasAlignTarget_ = true;
}

}  // namespace wa::debug
