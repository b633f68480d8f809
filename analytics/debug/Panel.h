#pragma once

#include <memory>
#include <string>

#include "analytics/debug/Label.h"
#include "analytics/debug/UISprite.h"
#include "runtime/display/Shape.h"
#include "runtime/events/MouseEvent.h"

namespace wa::debug {

// A translucent panel with a title that collapses it to the title and expands it again on a
// click, and a content area the other widgets are added to.
class Panel : public UISprite {
 public:
  Panel(std::string name, unsigned width, unsigned height, std::uint32_t backgroundColor = 0,
        std::uint32_t borderColor = 0, double baseAlpha = 1, const Align* alignement = nullptr,
        bool stickToEdge = false);

  bool stickToEdge() const { return _stickToEdge; }
  void stickToEdge(bool value);
  bool stuckToEdge() const override { return _stickToEdge; }
  std::string title() const { return _title->text(); }
  void title(const std::string& value) { _title->text(value); }
  void onToggle(rt::MouseEvent& event) { onToggle(); }
  void onToggle();
  void addData(std::shared_ptr<rt::DisplayObject> visual);
  void close();
  bool collapsed() const { return _colapsed; }

  void layout() override;
  void dispose() override;

  const std::shared_ptr<UISprite>& content() const { return _data; }
  const std::shared_ptr<Label>& titleLabel() const { return _title; }

  double baseAlpha;

 private:
  void _update();
  void _draw();

  unsigned _savedH = 0;
  unsigned _savedW = 0;
  bool _stickToEdge;
  std::uint32_t _borderColor;
  std::uint32_t _backgroundColor;
  bool _colapsed = false;
  std::shared_ptr<UISprite> _data;
  std::shared_ptr<rt::Sprite> _mask;
  std::shared_ptr<rt::Shape> _background;
  std::shared_ptr<rt::Shape> _border;
  std::shared_ptr<Label> _title;
  std::string _name;
};

}  // namespace wa::debug
