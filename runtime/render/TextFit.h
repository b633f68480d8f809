#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/FunctionRef.h"
#include "runtime/render/FieldText.h"
#include "runtime/render/FontSet.h"
#include "runtime/render/TextLayout.h"

namespace rt {

class DisplayObject;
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

// Where a plain text field's text lies when drawn at `detail` pixels a unit, in the field's own
// units: the left, top, right and bottom of the laid-out lines (aligned in the box as they are
// drawn), the box the glyphs ink, the field's box and the size the text is drawn at.
struct TextFit {
  double left = 0, top = 0, right = 0, bottom = 0;
  Bounds ink;
  double boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;
  double size = 0;
  int lines = 0;
  // The glyphs ink inside the box, to a tolerance of `slack` units on each side.
  bool inside(double slack = 0.5) const {
    return ink.empty || (ink.minX >= boxLeft - slack && ink.maxX <= boxRight + slack &&
                         ink.minY >= boxTop - slack && ink.maxY <= boxBottom + slack);
  }
};

// Calls `member` for each plain field of a fit group that counts for its group's size, in `o`
// (itself included) whose matrix to the output is `toOutput`: every one under visible parents
// and no mask, however transparent (a member fading out keeps its row's size), with its detail,
// the scale of its matrix to the output on the grid the renderer sizes texts by
// (rt::matrixOnGrid).
void visitFitMembers(const DisplayObject& o, const Matrix& toOutput,
                     FunctionRef<void(const TextField&, double detail)> member);

// The size the shown plain fields of fit group `group` under `root` (the stage) are drawn at, in
// output pixels through `stageToOutput`: the least of the sizes `fitted` gives each member
// (visitFitMembers) that has a text, at its own detail. 0 when none has a text.
int groupPixelSize(const DisplayObject& root, const std::string& group, const Matrix& stageToOutput,
                   FunctionRef<int(const TextField&, double detail)> fitted);

// Lays the field's plain text out as it is drawn (an empty text has no lines); a field of a fit
// group on the stage at the size of its group.
TextFit fitText(const TextField& field, double detail, FontSet& fonts = FontSet::shared());

// A character of a field's text as drawn: the line that holds it and the box its glyph inks, in
// the field's units (empty for a blank, or a glyph that inks nothing).
struct GlyphInk {
  char32_t character = 0;
  int line = 0;
  Bounds ink;
};

// Each character of the field's plain text laid out as fitText lays it: the pieces of each line
// in the order drawn, the characters of a piece in the order of the text (a right-to-left piece
// from its right end). A character's box is the ink of its
// piece's glyphs within its advance, the advances taken from the widths of the piece's leading
// characters (kerning and joined letters make them approximate).
std::vector<GlyphInk> glyphInks(const TextField& field, double detail,
                                FontSet& fonts = FontSet::shared());

}  // namespace rt
