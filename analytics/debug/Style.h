#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/Graphics.h"
#include "runtime/display/StyleSheet.h"

namespace wa::debug {

class UISprite;

// Space kept between a widget and the edges it aligns to.
struct Margin {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// The colours, corner radius and text classes of the debug widgets.
class _Style {
 public:
  _Style();

  unsigned roundedCorner = 6;
  std::uint32_t backgroundColor = 0;
  std::uint32_t borderColor = 0;
  std::uint32_t infoColor = 0;
  std::uint32_t alertColor = 0;
  std::uint32_t warningColor = 0;
  std::uint32_t successColor = 0;
  std::uint32_t failureColor = 0;

  const std::string& defaultSheet() const { return _defaultSheet; }
  const std::shared_ptr<rt::StyleSheet>& sheet() const { return _sheet; }

 private:
  void _init();
  void _parseSheet(const std::string& css);

  std::string _defaultSheet;
  std::shared_ptr<rt::StyleSheet> _sheet;
};

// The one shared style, made when first used.
_Style& Style();

// Rounded backgrounds: square corners on the edges a widget is stuck to.
class Background {
 public:
  // A width or height of 0 takes both from the target's size. The caller opens and closes the
  // fill.
  static void drawRounded(const UISprite& target, rt::Graphics& graphics, unsigned width = 0,
                          unsigned height = 0);
};

}  // namespace wa::debug
