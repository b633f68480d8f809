#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/movie/Symbol.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/FontSet.h"
#include "runtime/render/TextLayout.h"

namespace rt {

// The blank kept between a plain text field's box and its lines, in the field's units.
constexpr double kTextGutter = 2;

// A stretch of text as the font draws it: its coverage, its baseline (rows from the mask's top:
// the font's ascent, more where a glyph rises above it) and the box of the pixels it inks (empty
// when it inks none).
struct GlyphMask {
  Mask mask;
  int baseline = 0;
  PixelBox ink;
};

// Renders a piece of a line with its face at a pixel size; false when no font serves it.
bool renderGlyphs(FontSet& fonts, const TextPiece& piece, bool bold, int pixelSize, GlyphMask& out);

// The layouts and glyphs a field is placed with (the renderer keeps them between frames).
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual const TextBlock& layout(const std::string& text, bool bold, int pixelSize,
                                  int wrapWidth) = 0;
  // Null when no font serves the piece.
  virtual const GlyphMask* glyphs(const TextPiece& piece, bool bold, int pixelSize) = 0;
};

// Measures and renders with a font set, keeping what it made while it lives. CJK characters
// take the face of `cjk` when given (see layoutText).
class FontGlyphs : public GlyphSource {
 public:
  explicit FontGlyphs(FontSet& fonts = FontSet::shared(), std::optional<Face> cjk = std::nullopt)
      : fonts_(fonts), cjk_(cjk) {}
  const TextBlock& layout(const std::string& text, bool bold, int pixelSize,
                          int wrapWidth) override;
  const GlyphMask* glyphs(const TextPiece& piece, bool bold, int pixelSize) override;

 private:
  FontSet& fonts_;
  std::optional<Face> cjk_;
  std::map<std::string, TextBlock> blocks_;
  std::map<std::string, std::optional<GlyphMask>> glyphs_;
};

// The keys the sources keep layouts and glyphs under; cjkKey is the part that names the CJK face
// of the texts' language ('-' for none).
char cjkKey(std::optional<Face> cjk);
std::string layoutKey(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                      std::optional<Face> cjk);
std::string glyphsKey(const TextPiece& piece, bool bold, int pixelSize);

// The box of the inked pixels (coverage of a sixteenth or more) in columns [x0, x1) of the
// mask; empty (all 0) when none is.
PixelBox inkIn(const Mask& mask, int x0, int x1);

// One piece's glyphs placed in the field: the mask's box in the field's units, the piece of the
// layout it draws and the line that holds it.
struct PlacedGlyphs {
  const GlyphMask* glyphs = nullptr;
  double x = 0, y = 0, width = 0, height = 0;
  const TextPiece* piece = nullptr;
  int line = 0;
};

// Adds the pixels `box` of the placed glyphs' mask to `bounds`, in the field's units.
void addPixels(const PlacedGlyphs& placed, const PixelBox& box, double pxPerUnit, Bounds& bounds);

// A plain field's text placed as it is drawn, in the field's own units.
struct FieldText {
  int pixelSize = 0;     // the glyphs' size on the screen
  double pxPerUnit = 0;  // screen pixels a field unit
  double size = 0;       // the size drawn at: the field's, or smaller to fit its box
  int lines = 0;
  Bounds lineBox;  // the lines' advances and line boxes
  Bounds ink;      // the pixels the glyphs ink
  std::vector<PlacedGlyphs> pieces;
};

// The pixel size a plain field's text is drawn at on a screen of `detail` pixels a unit: the
// field's size; or, when the text does not fit its box at that size (a line wider than the box
// less its gutter, or glyphs that ink outside the box) and the field allows a smaller size
// (`minSize`), the largest size down to that least one at which it fits, or the least size when
// none does. 0 when nothing is drawn.
int fieldPixelSize(const TextDesc& d, const std::string& text, double detail, GlyphSource& source);

// Lays the text out at `pixelSize` (from fieldPixelSize), wrapped to the box less its gutter,
// aligned in it as drawn; a field that allows a smaller size moves the lines along either axis
// on which its ink fits the box but stands out of it, to bring it inside. Glyph and piece
// pointers stay valid while the source keeps them.
FieldText placeFieldText(const TextDesc& d, const std::string& text, double detail, int pixelSize,
                         GlyphSource& source);

}  // namespace rt
