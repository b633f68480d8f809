/*
 * Places a plain text field's lines and glyph masks in the field's own units, and finds the pixel
 * size at which the text fits its box. fieldPixelSize tries placeFieldText at candidate sizes.
 * placeFieldText asks a GlyphSource for the wrapped layout and for each piece's rendered mask,
 * aligns the lines in the box, and gathers their advance and ink bounds. FontGlyphs is that source
 * over SDL_ttf, caching layouts and masks under string keys built from everything that shapes
 * them.
 */
#include "runtime/render/FieldText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/es/Utf8.h"
#include "runtime/render/TextFit.h"

namespace rt {

namespace {

// Coverage from which a pixel of a glyph mask counts as inked (a sixteenth).
constexpr std::uint8_t kInkCoverage = 16;

// Rounds a size held to the range 1 to 512: 12.4 gives 12, and 0.2 gives 1.
int pixelsFor(double size) {
  return static_cast<int>(std::lround(std::clamp(size, 1.0, 512.0)));
}

// How far to move an ink span [from, to] that fits in [low, high] to lie inside it.
double shiftInto(double from, double to, double low, double high) {
  // Ink wider than the box is left where it is. Otherwise the shift brings the overhanging end to
  // the box: ink [-3, 50] in [0, 100] moves by 3.
  if (to - from > high - low) return 0;
  if (from < low) return low - from;
  if (to > high) return high - to;
  return 0;
}

// A fitting field moves its lines to keep ink that fits its box inside it (the tall marks of
// some scripts, the descenders of others) before it draws them smaller.
void keepInkInside(const TextDesc& d, FieldText& t) {
  double dx = shiftInto(t.ink.minX, t.ink.maxX, d.x, d.x + d.width);
  double dy = shiftInto(t.ink.minY, t.ink.maxY, d.y, d.y + d.height);
  if (dx == 0 && dy == 0) return;
  for (PlacedGlyphs& p : t.pieces) {
    p.x += dx;
    p.y += dy;
  }
  // The ink and line boxes move with the pieces, so later fit tests see where the lines now are.
  for (Bounds* b : {&t.ink, &t.lineBox}) {
    b->minX += dx;
    b->maxX += dx;
    b->minY += dy;
    b->maxY += dy;
  }
}

// Where the font renderer puts the baseline in the picture of `text`: the font's ascent below the
// top, lowered by as much as the tallest glyph rises above that ascent (the renderer grows the
// picture upwards to keep marks stacked over capitals, such as Vietnamese "Ồ", whole).
int baselineOf(TTF_Font* f, std::string_view text) {
  int ascent = TTF_FontAscent(f);
  int tallest = ascent;
  // decodeUtf8 advances at past each code point.
  for (std::size_t at = 0; at < text.size();) {
    char32_t c = es::detail::decodeUtf8(text, at);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphIsProvided32(f, c) &&
        TTF_GlyphMetrics32(f, c, &minX, &maxX, &minY, &maxY, &advance) == 0)
      tallest = std::max(tallest, maxY);
  }
  return tallest;
}

}  // namespace

bool renderGlyphs(FontSet& fonts, const TextPiece& piece, bool bold, int pixelSize,
                  GlyphMask& out) {
  TTF_Font* f = fonts.font(piece.face, bold, pixelSize);
  if (!f) return false;
  TTF_SetFontDirection(f, piece.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  // Rendered in white so the coverage lives in alpha alone; the conversion to ARGB8888 puts that
  // alpha in each pixel's top byte.
  SDL_Surface* made = TTF_RenderUTF8_Blended(f, piece.text.c_str(), {255, 255, 255, 255});
  SDL_Surface* surface =
      made ? SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  bool done = false;
  if (surface && SDL_LockSurface(surface) == 0) {
    out.mask.width = surface->w;
    out.mask.height = surface->h;
    out.mask.alpha.resize(std::size_t(surface->w) * surface->h);
    // Rows are read through the surface's pitch, which can exceed the width times four.
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(surface->pixels) +
                                                         std::size_t(y) * surface->pitch);
      for (int x = 0; x < surface->w; ++x)
        out.mask.alpha[std::size_t(y) * surface->w + x] = std::uint8_t(row[x] >> 24);
    }
    out.ink = inkIn(out.mask, 0, out.mask.width);
    SDL_UnlockSurface(surface);
    out.baseline = baselineOf(f, piece.text);
    done = true;
  }
  // Both surfaces are freed on every path, including a failed lock, which returns false and leaves
  // out untouched.
  if (surface) SDL_FreeSurface(surface);
  if (made) SDL_FreeSurface(made);
  return done;
}

PixelBox inkIn(const Mask& mask, int x0, int x1) {
  // Starts inverted so the first inked pixel sets all four edges; columns outside the mask are
  // skipped. A mask inked only at (2, 5) gives {2, 5, 3, 6}.
  PixelBox ink{x1, mask.height, x0, 0};
  for (int y = 0; y < mask.height; ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, mask.width); ++x) {
      if (mask.alpha[std::size_t(y) * mask.width + x] < kInkCoverage) continue;
      ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1),
             std::max(ink.y1, y + 1)};
    }
  return ink.empty() ? PixelBox{} : ink;
}

void addPixels(const PlacedGlyphs& placed, const PixelBox& box, double pxPerUnit, Bounds& bounds) {
  bounds.add(placed.x + box.x0 / pxPerUnit, placed.y + box.y0 / pxPerUnit);
  bounds.add(placed.x + box.x1 / pxPerUnit, placed.y + box.y1 / pxPerUnit);
}

char cjkKey(std::optional<Face> cjk) {
  return cjk ? char('0' + int(*cjk)) : '-';
}

std::string layoutKey(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                      std::optional<Face> cjk) {
  // No part before '|' can contain one, so the first '|' ends the key's prefix, and texts holding
  // '|' still key apart.
  return std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + cjkKey(cjk) +
         '|' + text;
}

std::string glyphsKey(const TextPiece& piece, bool bold, int pixelSize) {
  return std::to_string(int(piece.face)) + (bold ? "b" : "r") + (piece.rtl ? "<" : ">") +
         std::to_string(pixelSize) + '|' + piece.text;
}

const TextBlock& FontGlyphs::layout(const std::string& text, bool bold, int pixelSize,
                                    int wrapWidth) {
  // try_emplace inserts an empty entry only for a new key, so each layout is made once. Map nodes
  // never move, so the returned reference lasts while this object does.
  auto [it, added] = blocks_.try_emplace(layoutKey(text, bold, pixelSize, wrapWidth, cjk_));
  if (added) {
    FontMeasure measure(fonts_, bold, pixelSize);
    it->second = layoutText(text, wrapWidth, measure, cjk_);
  }
  return it->second;
}

const GlyphMask* FontGlyphs::glyphs(const TextPiece& piece, bool bold, int pixelSize) {
  auto [it, added] = glyphs_.try_emplace(glyphsKey(piece, bold, pixelSize));
  if (added) {
    GlyphMask made;
    // A failed render stays cached as an empty optional, so the font set is not asked again for
    // that piece.
    if (renderGlyphs(fonts_, piece, bold, pixelSize, made)) it->second = std::move(made);
  }
  return it->second ? &*it->second : nullptr;
}

FieldText placeFieldText(const TextDesc& d, const std::string& text, double detail, int pixelSize,
                         GlyphSource& source) {
  FieldText out;
  if (text.empty() || pixelSize <= 0 || !(detail > 0) || !(d.size > 0)) return out;
  // Units keep the field's own size: a text drawn smaller has smaller glyphs, not wider lines.
  out.pixelSize = pixelSize;
  // Taken from the field's full size, not from pixelSize. Size 12 at detail 1.5 gives 18 pixels
  // and 1.5 pixels a unit; a text shrunk to 15 pixels then gets out.size 10, with the same wrap
  // width in pixels.
  out.pxPerUnit = pixelsFor(d.size * detail) / d.size;
  out.size = pixelSize / out.pxPerUnit;
  double innerW = std::max(d.width - 2 * kTextGutter, 0.0);
  double innerH = std::max(d.height - 2 * kTextGutter, 0.0);
  int wrap = static_cast<int>(innerW * out.pxPerUnit);
  const TextBlock& block = source.layout(text, d.bold, pixelSize, wrap);
  out.lines = static_cast<int>(block.lines.size());
  double lineHeight = block.lineHeight / out.pxPerUnit;
  double top = d.y + kTextGutter;
  if (d.valign == "middle") top += (innerH - out.lines * lineHeight) / 2;
  if (d.valign == "bottom") top += innerH - out.lines * lineHeight;
  for (int i = 0; i < out.lines; ++i) {
    const TextLine& line = block.lines[std::size_t(i)];
    double lineW = line.width / out.pxPerUnit;
    double left = d.x + kTextGutter;
    if (d.align == "center") left += (innerW - lineW) / 2;
    // Right-aligned for "right", for "end" on a left-to-right line, and for "start" on a
    // right-to-left one.
    if (d.align == "right" || (d.align == "end" && !line.rtl) || (d.align == "start" && line.rtl))
      left += innerW - lineW;
    double lineTop = top + i * lineHeight;
    out.lineBox.add(left, lineTop);
    out.lineBox.add(left + lineW, lineTop + lineHeight);
    for (const TextPiece& piece : line.pieces) {
      const GlyphMask* g = source.glyphs(piece, d.bold, pixelSize);
      if (!g) continue;
      // Lowers each mask so its baseline lands the layout's ascent below the line top.
      PlacedGlyphs placed{g,
                          left + piece.x / out.pxPerUnit,
                          lineTop + (block.ascent - g->baseline) / out.pxPerUnit,
                          g->mask.width / out.pxPerUnit,
                          g->mask.height / out.pxPerUnit,
                          &piece,
                          i};
      out.pieces.push_back(placed);
      if (!g->ink.empty()) addPixels(placed, g->ink, out.pxPerUnit, out.ink);
    }
  }
  // Only fields allowed to shrink move their lines.
  if (d.minSize > 0 && !out.ink.empty) keepInkInside(d, out);
  return out;
}

int fieldPixelSize(const TextDesc& d, const std::string& text, double detail, GlyphSource& source) {
  if (text.empty() || !(detail > 0) || !(d.size > 0)) return 0;
  int full = pixelsFor(d.size * detail);
  int least = d.minSize > 0 && d.minSize < d.size ? pixelsFor(d.minSize * detail) : full;
  // A least size at or above the full one leaves nothing to search.
  if (least >= full) return full;
  double innerW = std::max(d.width - 2 * kTextGutter, 0.0);
  auto fits = [&](int pixelSize) {
    FieldText t = placeFieldText(d, text, detail, pixelSize, source);
    constexpr double slack = 1e-6;
    // Lines are held to the inner width, but ink only to the whole box, each with a small slack
    // for rounding. placeFieldText has already shifted ink that fits back inside.
    return t.lineBox.maxX - t.lineBox.minX <= innerW + slack &&
           (t.ink.empty || (t.ink.minX >= d.x - slack && t.ink.maxX <= d.x + d.width + slack &&
                            t.ink.minY >= d.y - slack && t.ink.maxY <= d.y + d.height + slack));
  };
  if (fits(full)) return full;
  // The largest size that fits, by halving the range; the least one when none does.
  int lo = least, hi = full - 1, best = least;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace rt
