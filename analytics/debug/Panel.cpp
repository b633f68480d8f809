/*
 * A debug panel that collapses to its title on a click: the constructor builds the content sprite,
 * mask, background, border and title, layout draws and stacks them when the panel reaches the
 * stage, and each toggle redraws at the new size and realigns.
 */
#include "analytics/debug/Panel.h"

#include <utility>

namespace wa::debug {

// A colour of 0 takes the shared style's colour.
Panel::Panel(std::string name, unsigned width, unsigned height, std::uint32_t backgroundColor,
             std::uint32_t borderColor, double baseAlpha, const Align* alignement, bool stickToEdge)
    : baseAlpha(baseAlpha),
      _stickToEdge(stickToEdge),
      _borderColor(borderColor == 0 ? Style().borderColor : borderColor),
      _backgroundColor(backgroundColor == 0 ? Style().backgroundColor : backgroundColor),
      _data(std::make_shared<UISprite>()),
      _mask(std::make_shared<rt::Sprite>()),
      _background(std::make_shared<rt::Shape>()),
      _border(std::make_shared<rt::Shape>()),
      _name(std::move(name)) {
  setName(_name);
  setMouseEnabled(false);
  _forcedWidth = width;
  _forcedHeight = height;
  _data->forcedWidth(width);
  _data->forcedHeight(height);
  _data->setMouseEnabled(false);
  _title = std::make_shared<Label>(_name, "uiLabel", 0xFFFFFF, &Align::topLeft, stickToEdge);
  _title->margin.top = 0;
  _title->margin.left = 0;
  _title->setMouseChildren(false);
  _title->addEventListener(rt::MouseEvent::CLICK, this,
                           static_cast<void (Panel::*)(rt::MouseEvent&)>(&Panel::onToggle));
  _mask->setMouseEnabled(false);
  // No alignment means none, so resize leaves the panel where it is until one is set.
  this->alignement(alignement ? *alignement : Align::none);
}

void Panel::stickToEdge(bool value) {
  _stickToEdge = value;
  _title->stickToEdge = value;
}

void Panel::layout() {
  _update();
  // The border goes under the content: an outline counts as its whole area for the pointer, so
  // above the content it would take the clicks meant for the alerts.
  addChild(_background);
  addChild(_border);
  addChild(_data);
  addChild(_title);
  addChild(_mask);
  // The mask goes on top and clips everything to the rounded outline.
  setMask(_mask);
}

void Panel::_update() {
  _draw();
  // Only the background and border fade; content and title keep full opacity.
  if (baseAlpha < 1) {
    _background->setAlpha(baseAlpha);
    _border->setAlpha(baseAlpha);
  }
}

void Panel::_draw() {
  // The full size saved while collapsed is put back first, so a repeated collapse saves the full
  // size, not the title's.
  if (_savedW != 0 && _savedH != 0) {
    _forcedWidth = _savedW;
    _forcedHeight = _savedH;
  }
  unsigned W = forcedWidth(), H = forcedHeight();
  if (_colapsed) {
    W = static_cast<unsigned>(std::max(0.0, _title->width()));
    H = static_cast<unsigned>(std::max(0.0, _title->height()));
    _savedW = _forcedWidth;
    _savedH = _forcedHeight;
    _forcedWidth = W;
    _forcedHeight = H;
  }
  rt::Graphics& bg = _background->graphics();
  bg.clear();
  bg.beginFill(_backgroundColor, 1);
  Background::drawRounded(*this, bg, W, H);
  bg.endFill();

  rt::Graphics& data = _data->graphics();
  data.clear();
  // Alpha 0: the content gets an invisible rounded shape of the panel's size.
  data.beginFill(_backgroundColor, 0);
  Background::drawRounded(*this, data, W, H);
  data.endFill();

  rt::Graphics& border = _border->graphics();
  border.clear();
  border.lineStyle(0.1, _borderColor, 1);
  Background::drawRounded(*this, border, W, H);

  rt::Graphics& mask = _mask->graphics();
  mask.clear();
  mask.beginFill(_backgroundColor, 1);
  // One pixel larger so the line drawn on the right and bottom edges stays inside the mask.
  Background::drawRounded(*this, mask, W + 1, H + 1);
  mask.endFill();
}

void Panel::onToggle() {
  // The content shows when leaving the collapsed state and hides when entering it, so visibility
  // is set from the old state before the flip.
  _data->setVisible(_colapsed);
  _colapsed = !_colapsed;
  _update();
  resize();
}

void Panel::addData(std::shared_ptr<rt::DisplayObject> visual) {
  _data->addChild(std::move(visual));
}

void Panel::dispose() {
  _title->removeEventListener(rt::MouseEvent::CLICK, this,
                              static_cast<void (Panel::*)(rt::MouseEvent&)>(&Panel::onToggle));
  UISprite::dispose();
}

void Panel::close() {
  dispose();
  if (parent()) parent()->removeChild(this);
}

}  // namespace wa::debug
