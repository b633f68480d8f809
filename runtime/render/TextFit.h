#pragma once

#include <string_view>

#include "runtime/render/FontSet.h"
#include "runtime/render/TextLayout.h"

namespace rt {

class TextField;

// Measures texts with the font set's faces at one pixel size.
class FontMeasure : public TextMeasure {
 public:
  FontMeasure(FontSet& fonts, bool bold, int pixelSize)
      : fonts_(fonts), bold_(bold), size_(pixelSize) {}
  int width(std::string_view text, Face face, bool rtl) override;
  bool provides(Face face, char32_t cp) override;
  int pixelSize() const override { return size_; }

 private:
  FontSet& fonts_;
  bool bold_;
  int size_;
};

// The blank kept between a plain text field's box and its lines, in the field's units.
constexpr double kTextGutter = 2;

// Where a plain text field's lines lie when drawn at `detail` pixels a unit, in the field's
// own units: the left, top, right and bottom of the laid-out lines (aligned in the box as they
// are drawn), against the box less its gutter.
struct TextFit {
  double left = 0, top = 0, right = 0, bottom = 0;
  double boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;
  int lines = 0;
  // The lines stay inside the box, to a tolerance of `slack` units on each side.
  bool inside(double slack = 0.5) const {
    return lines == 0 || (left >= boxLeft - slack && right <= boxRight + slack &&
                          top >= boxTop - slack && bottom <= boxBottom + slack);
  }
};

// Lays the field's plain text out as it is drawn (an empty text has no lines).
TextFit fitText(const TextField& field, double detail, FontSet& fonts = FontSet::shared());

}  // namespace rt
