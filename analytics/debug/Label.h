#pragma once

#include <memory>
#include <string>

#include "analytics/debug/UISprite.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/events/TextEvent.h"

namespace wa::debug {

// A text of one style class on a rounded background.
class Label : public UISprite {
 public:
  static inline unsigned count = 0;

  Label(std::string text = "", std::string tag = "uiLabel", std::uint32_t color = 0,
        const Align* alignement = nullptr, bool stickToEdge = false);

  const std::string& tag() const { return _tag; }
  // Stores the tag and writes the current text again with it.
  void tag(const std::string& value);
  // The text field's plain text.
  std::string text() const { return _textField->text(); }
  // An empty value shows the stored text again.
  void text(const std::string& value);
  // An empty tag means the label's own.
  void appendText(const std::string& value, const std::string& tag = "");
  virtual void onLink(rt::TextEvent& event) {}

  void layout() override;
  void dispose() override;
  bool stuckToEdge() const override { return stickToEdge; }

  const std::shared_ptr<rt::TextField>& textField() const { return _textField; }
  const std::shared_ptr<rt::Shape>& background() const { return _background; }

  bool stickToEdge = false;
  bool selectable = false;

 protected:
  void _draw();
  void onTextLink(rt::TextEvent& event) { onLink(event); }

  std::uint32_t _color;
  std::shared_ptr<rt::Shape> _background;
  std::shared_ptr<rt::TextField> _textField;
  std::string _text;
  std::string _tag;
};

}  // namespace wa::debug
