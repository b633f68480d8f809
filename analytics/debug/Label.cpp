/*
 * Renders a plain text inside an HTML span whose class is the tag, over a rounded background sized
 * to the text field. Every change of text or tag rewrites the field, redraws the background and
 * calls resize, so the size follows the content.
 */
#include "analytics/debug/Label.h"

#include <algorithm>
#include <utility>

namespace wa::debug {

// A color of 0 means the style's background color, and a null alignment means Align::none.
Label::Label(std::string text, std::string tag, std::uint32_t color, const Align* alignement,
             bool stickToEdge)
    : stickToEdge(stickToEdge),
      _color(color == 0 ? Style().backgroundColor : color),
      _background(std::make_shared<rt::Shape>()),
      _textField(std::make_shared<rt::TextField>()),
      _text(std::move(text)),
      _tag(std::move(tag)) {
  setName("Label" + std::to_string(count));
  ++count;
  this->alignement(alignement ? *alignement : Align::none);
  // Link clicks go to the virtual onLink, which subclasses override.
  _textField->addEventListener(rt::TextEvent::LINK, this, &Label::onTextLink);
}

void Label::layout() {
  _textField->setType("dynamic");
  _textField->setAutoSize("left");
  _textField->setBackground(false);
  _textField->setSelectable(selectable);
  _textField->setMultiline(true);
  _textField->setStyleSheet(Style().sheet());
  text(_text);
  // The background is added first so that the text field sits above it.
  addChild(_background);
  addChild(_textField);
}

void Label::dispose() {
  _textField->removeEventListener(rt::TextEvent::LINK, this, &Label::onTextLink);
  UISprite::dispose();
}

void Label::tag(const std::string& value) {
  _tag = value;
  text(_text);
}

void Label::text(const std::string& value) {
  const std::string& shown = value.empty() ? _text : value;
  // With tag "uiLabel" and value "hi" this gives <span class="uiLabel">hi</span>.
  std::string html = "<span class=\"" + _tag + "\">" + shown + "</span>";
  _text = shown;
  _textField->setHtmlText(std::move(html));
  _draw();
  resize();
}

// _text keeps only the plain concatenation, so a later tag() or text("") rewrites all of it under
// the label's own tag.
void Label::appendText(const std::string& value, const std::string& tag) {
  if (value.empty()) return;
  const std::string& cls = tag.empty() ? _tag : tag;
  _textField->setHtmlText(_textField->htmlText() + "<span class=\"" + cls + "\">" + value +
                          "</span>");
  _text += value;
  _draw();
  resize();
}

void Label::_draw() {
  rt::Graphics& g = _background->graphics();
  g.clear();
  g.beginFill(_color, 1);
  unsigned w = static_cast<unsigned>(std::max(0.0, _textField->width()));
  unsigned h = static_cast<unsigned>(std::max(0.0, _textField->height()));
  // A nonzero forced width replaces the text field's width; the height always follows the text.
  if (unsigned forced = forcedWidth(); forced != 0) w = forced;
  Background::drawRounded(*this, g, w, h);
  g.endFill();
}

}  // namespace wa::debug
