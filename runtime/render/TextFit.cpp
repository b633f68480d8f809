#include "runtime/render/TextFit.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/display/TextField.h"

namespace rt {

int FontMeasure::width(std::string_view text, Face face, bool rtl) {
  TTF_Font* f = fonts_.font(face, bold_, size_);
  if (!f) return 0;
  TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  int w = 0, h = 0;
  std::string s(text);
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

bool FontMeasure::provides(Face face, char32_t cp) {
  TTF_Font* f = fonts_.font(face, bold_, size_);
  return f && TTF_GlyphIsProvided32(f, cp);
}

TextFit fitText(const TextField& field, double detail, FontSet& fonts) {
  const TextDesc& d = field.format();
  TextFit fit;
  fit.boxLeft = d.x;
  fit.boxTop = d.y;
  fit.boxRight = d.x + d.width;
  fit.boxBottom = d.y + d.height;
  FontGlyphs glyphs(fonts);
  int pixelSize = fieldPixelSize(d, field.text(), detail, glyphs);
  FieldText placed = placeFieldText(d, field.text(), detail, pixelSize, glyphs);
  fit.lines = placed.lines;
  if (fit.lines == 0) return fit;
  fit.left = placed.lineBox.minX;
  fit.right = placed.lineBox.maxX;
  fit.top = placed.lineBox.minY;
  fit.bottom = placed.lineBox.maxY;
  fit.ink = placed.ink;
  fit.size = placed.size;
  return fit;
}

}  // namespace rt
