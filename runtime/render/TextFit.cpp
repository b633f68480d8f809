/*
 * Measures plain text fields the way the renderer draws them and reports where their lines and
 * each character's glyph ink land. FontMeasure answers layout's width and glyph questions from the
 * font set's SDL_ttf fonts at one bold setting and pixel size. Fit-group members are found by a
 * walk over visible, unmasked objects, and a group is drawn at the least pixel size any member
 * with text fits at. placeAsDrawn applies that shared size before placing, so fitText and
 * glyphInks start from the same layout. glyphInks then cuts each placed piece's ink mask into
 * per-character boxes by measuring prefix widths.
 */
#include "runtime/render/TextFit.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextSettings.h"
#include "runtime/es/Utf8.h"
#include "runtime/render/DrawnPlace.h"

namespace rt {

// Returns 0 when the font set has no font for this face, bold and size, or when SDL_ttf cannot
// size the text. The direction is set on the font before every call because in SDL_ttf it is a
// setting of the font object, not of the measuring call.
int FontMeasure::width(std::string_view text, Face face, bool rtl) {
  TTF_Font* f = fonts_.font(face, bold_, size_);
  if (!f) return 0;
  TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  int w = 0, h = 0;
  // TTF_SizeUTF8 reads a null-terminated C string, which a string_view does not guarantee, so the
  // text is copied first.
  std::string s(text);
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool FontMeasure::provides(Face face, char32_t cp) {
  TTF_Font* f = fonts_.font(face, bold_, size_);
  // A missing font counts as not providing the character, so layout falls back to the Latin face
  // for it.
  return f && TTF_GlyphIsProvided32(f, cp);
}

void visitFitMembers(const DisplayObject& o, const Matrix& toOutput,
                     FunctionRef<void(const TextField&, double detail)> member) {
  // A text field ends the walk at itself, so children of a field are never visited. Only non-HTML
  // fields with a non-empty fit group are reported.
  if (auto* field = o.as<TextField>()) {
    if (!field->format().fitGroup.empty() && !field->isHtml())
      member(*field, detailOf(matrixOnGrid(toOutput)));
    return;
  }
  o.visitChildren([&](const DisplayObject& c) {
    // Each child's matrix to the output is the parent's composed with the child's local matrix. An
    // invisible or mask child is skipped together with its whole subtree.
    if (c.visible() && !c.isMask()) visitFitMembers(c, toOutput.after(c.localMatrix()), member);
  });
}

int groupPixelSize(const DisplayObject& root, const std::string& group, const Matrix& stageToOutput,
                   FunctionRef<int(const TextField&, double detail)> fitted) {
  int least = 0;
  // The root is tested here because visitFitMembers only tests visibility and masking on children.
  if (!root.visible() || root.isMask()) return least;
  visitFitMembers(root, stageToOutput, [&](const TextField& field, double detail) {
    if (field.format().fitGroup != group || field.text().empty()) return;
    int size = fitted(field, detail);
    // Sizes of 0 or less are ignored, and least stays 0 until the first positive size. For
    // example, members fitting at 14, 0 and 11 give 11.
    if (size > 0 && (least == 0 || size < least)) least = size;
  });
  return least;
}

namespace {

// The field's plain text placed as it is drawn; a field of a fit group on the stage at the size of
// its group.
FieldText placeAsDrawn(const TextField& field, double detail, FontGlyphs& glyphs) {
  const TextDesc& d = field.format();
  int pixelSize = fieldPixelSize(d, field.text(), detail, glyphs);
  // detail / scale turns output pixels per field unit into output pixels per stage unit. For
  // example, detail 3 on a field scaled by 1.5 gives a uniform stage-to-output scale of 2, which
  // is then used to size every member of the group.
  double scale = detailOf(field.concatenatedMatrix());
  // A field off the stage, or one whose matrix has no positive scale, keeps its own fitted size.
  if (!d.fitGroup.empty() && field.stage() && scale > 0) {
    double outputScale = detail / scale;
    int shared = groupPixelSize(*field.stage(), d.fitGroup, {outputScale, 0, 0, outputScale, 0, 0},
                                [&](const TextField& f, double k) {
                                  return fieldPixelSize(f.format(), f.text(), k, glyphs);
                                });
    // The group size can only shrink this field's own size, never enlarge it.
    if (shared > 0) pixelSize = std::min(pixelSize, shared);
  }
  return placeFieldText(d, field.text(), detail, pixelSize, glyphs);
}

}  // namespace

TextFit fitText(const TextField& field, double detail, FontSet& fonts) {
  const TextDesc& d = field.format();
  TextFit fit;
  fit.boxLeft = d.x;
  fit.boxTop = d.y;
  fit.boxRight = d.x + d.width;
  fit.boxBottom = d.y + d.height;
  FontGlyphs glyphs(fonts, cjkFaceOfLanguage(textLanguage()));
  FieldText placed = placeAsDrawn(field, detail, glyphs);
  fit.lines = placed.lines;
  // With no lines, only the box edges and the line count are filled in; the other fields keep
  // their defaults.
  if (fit.lines == 0) return fit;
  fit.left = placed.lineBox.minX;
  fit.right = placed.lineBox.maxX;
  fit.top = placed.lineBox.minY;
  fit.bottom = placed.lineBox.maxY;
  fit.ink = placed.ink;
  fit.size = placed.size;
  return fit;
}

std::vector<GlyphInk> glyphInks(const TextField& field, double detail, FontSet& fonts) {
  std::vector<GlyphInk> out;
  FontGlyphs glyphs(fonts, cjkFaceOfLanguage(textLanguage()));
  FieldText placed = placeAsDrawn(field, detail, glyphs);
  // The measure uses the placed pixel size, so prefix widths are in the same pixels as the piece's
  // mask.
  FontMeasure measure(fonts, field.format().bold, placed.pixelSize);
  for (const PlacedGlyphs& p : placed.pieces) {
    const Mask& mask = p.glyphs->mask;
    const std::string& text = p.piece->text;
    // The advance at which each character starts, from the piece's start in reading order; the
    // last one reaches the mask's far edge.
    std::vector<std::size_t> starts;
    // The loop relies on decodeUtf8 moving `at` past one whole UTF-8 sequence, so `starts` holds
    // the byte offset of each character.
    for (std::size_t at = 0; at < text.size();) {
      starts.push_back(at);
      es::detail::decodeUtf8(text, at);
    }
    // A joining script's leading letters are measured with a joiner after them, so the last of
    // them keeps the form it has inside the word.
    const char* joiner = p.piece->rtl ? "\u200D" : "";
    std::vector<int> edges;
    for (std::size_t at : starts)
      edges.push_back(at ? measure.width(text.substr(0, at) + joiner, p.piece->face, p.piece->rtl)
                         : 0);
    // The final edge is the wider of the mask and the measured piece, so ink past the measured
    // width still belongs to the last character.
    edges.push_back(std::max(mask.width, p.piece->width));
    int full = edges.back();
    for (std::size_t i = 0; i < starts.size(); ++i) {
      std::size_t at = starts[i];
      GlyphInk glyph{es::detail::decodeUtf8(text, at), p.line, {}};
      // A right-to-left piece is mirrored within its full width. For example, with full 30 and
      // edges 0, 12, 30, the first character spans 18 to 30 and the second 0 to 18.
      int x0 = p.piece->rtl ? full - edges[i + 1] : edges[i];
      int x1 = p.piece->rtl ? full - edges[i] : edges[i + 1];
      // A character whose span holds no ink keeps an empty box but is still listed.
      if (PixelBox box = inkIn(mask, x0, x1); !box.empty())
        addPixels(p, box, placed.pxPerUnit, glyph.ink);
      out.push_back(glyph);
    }
  }
  return out;
}

}  // namespace rt
